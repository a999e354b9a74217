#pragma once
// The directories of the data images: the resource-image header (the same
// layout in all three copies), copy 3's sequence directory, and the sequence
// headers of copies 2 and 4. Directories stay big-endian in the images; copy 3
// reads its header and directory once into the named globals below.
#include <cstddef>
#include <cstdint>

// Resource image header: byte offsets of its big-endian fields.
inline constexpr std::size_t kResCntPallete = 16;
inline constexpr std::size_t kResCntBg = 18;
inline constexpr std::size_t kResCntPltTbl = 24;
inline constexpr std::size_t kResCntObjDt = 26;
inline constexpr std::size_t kResCntObjDtPacked = 28;
inline constexpr std::size_t kResCntRectDt = 30;
inline constexpr std::size_t kResPtrPallete = 32;
inline constexpr std::size_t kResPtrBgTbl = 36;
inline constexpr std::size_t kResPtrBgMap = 40;
inline constexpr std::size_t kResPtrSeq = 44;
inline constexpr std::size_t kResPtrObjDt = 48;
inline constexpr std::size_t kResPtrMidi = 52;
inline constexpr std::size_t kResPtrRctDt = 56;
inline constexpr std::size_t kResPtrPltTbl = 60;
inline constexpr std::size_t kResPtrChkSum = 64;
inline constexpr std::size_t kResHeaderSize = 68;

// Sequence header of copies 2 and 4 (from Sequence_Ptr_2_, Sequence_Ptr_4_).
inline constexpr std::size_t kSeqConstTable = 20;
inline constexpr std::size_t kSeqSysGraph = 28;
inline constexpr std::size_t kSeqShipTable = 48;
inline constexpr std::size_t kSeqHeaderSize = 52;

inline constexpr int kSeqDirectoryEntries = 14;  // copy 3's sequence directory

// Copy 3's header, read by DataOrder.
extern std::uint16_t RESCNT_PALLETE;
extern std::uint16_t RESCNT_BG;
extern std::uint16_t RESCNT_PLTTBL;
extern std::uint16_t RESCNT_OBJDT;
extern std::uint16_t RESCNT_OBJDTPACKED;
extern std::uint16_t RESCNT_RECTDT;
extern std::uint8_t* RESPTR_PALLETE;
extern std::uint8_t* RESPTR_BGTBL;
extern std::uint8_t* RESPTR_BGMAP;
extern std::uint8_t* RESPTR_SEQ;
extern std::uint8_t* RESPTR_OBJDT;
extern std::uint8_t* RESPTR_MIDI;
extern std::uint8_t* RESPTR_RCTDT;
extern std::uint8_t* RESPTR_PLTTBL;
extern std::uint8_t* RESPTR_CHKSUM;

// Copy 3's sequence directory, in its order.
extern std::uint8_t* SEQPTR_KNJDAT;
extern std::uint8_t* SEQPTR_MINFNT;
extern std::uint8_t* SEQPTR_CSTDAT;
extern std::uint8_t* SEQPTR_JIKDAT;
extern std::uint8_t* SEQPTR_JSHTDAT;
extern std::uint8_t* SEQPTR_OPTDAT;
extern std::uint8_t* SEQPTR_OSHTDAT;
extern std::uint8_t* SEQPTR_SYSGRP;
extern std::uint8_t* SEQPTR_SUBANM;
extern std::uint8_t* SEQPTR_SEQSTG;
extern std::uint8_t* SEQPTR_SEQDEM;
extern std::uint8_t* SEQPTR_SEQDEB;
extern std::uint8_t* SEQPTR_TSTDAT;
extern std::uint8_t* SEQPTR_TSTBGS;

// Copy 3: header and sequence directory into the globals above; swaps nothing.
// A header or directory cut short by the image's end leaves the globals null
// (and 0) and is reported.
void DataOrder();
// Back to the start values (tests).
void DirectoryReset();
