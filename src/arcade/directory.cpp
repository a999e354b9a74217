/*
 * Reads the big-endian header of copy 3's resource image, then the sequence directory that header
 * points to, into named globals. The tables tie each global to its place in the image, and
 * DataOrder and DirectoryReset loop over the same tables, so a global listed there is both filled
 * and cleared. The image bytes are only read, never rewritten.
 */
#include "arcade/directory.h"

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/phoneptr.h"

std::uint16_t RESCNT_PALLETE = 0;
std::uint16_t RESCNT_BG = 0;
std::uint16_t RESCNT_PLTTBL = 0;
std::uint16_t RESCNT_OBJDT = 0;
std::uint16_t RESCNT_OBJDTPACKED = 0;
std::uint16_t RESCNT_RECTDT = 0;
std::uint8_t* RESPTR_PALLETE = nullptr;
std::uint8_t* RESPTR_BGTBL = nullptr;
std::uint8_t* RESPTR_BGMAP = nullptr;
std::uint8_t* RESPTR_SEQ = nullptr;
std::uint8_t* RESPTR_OBJDT = nullptr;
std::uint8_t* RESPTR_MIDI = nullptr;
std::uint8_t* RESPTR_RCTDT = nullptr;
std::uint8_t* RESPTR_PLTTBL = nullptr;
std::uint8_t* RESPTR_CHKSUM = nullptr;

std::uint8_t* SEQPTR_KNJDAT = nullptr;
std::uint8_t* SEQPTR_MINFNT = nullptr;
std::uint8_t* SEQPTR_CSTDAT = nullptr;
std::uint8_t* SEQPTR_JIKDAT = nullptr;
std::uint8_t* SEQPTR_JSHTDAT = nullptr;
std::uint8_t* SEQPTR_OPTDAT = nullptr;
std::uint8_t* SEQPTR_OSHTDAT = nullptr;
std::uint8_t* SEQPTR_SYSGRP = nullptr;
std::uint8_t* SEQPTR_SUBANM = nullptr;
std::uint8_t* SEQPTR_SEQSTG = nullptr;
std::uint8_t* SEQPTR_SEQDEM = nullptr;
std::uint8_t* SEQPTR_SEQDEB = nullptr;
std::uint8_t* SEQPTR_TSTDAT = nullptr;
std::uint8_t* SEQPTR_TSTBGS = nullptr;

namespace {

// Counts are 16-bit values, while AddressField entries are 4 bytes wide and are turned into
// pointers; hence two tables.
struct CountField {
    std::uint16_t* global;
    std::size_t offset;
};

struct AddressField {
    std::uint8_t** global;
    std::size_t offset;
};

const CountField kCounts[] = {
    {&RESCNT_PALLETE, kResCntPallete},         {&RESCNT_BG, kResCntBg},
    {&RESCNT_PLTTBL, kResCntPltTbl},           {&RESCNT_OBJDT, kResCntObjDt},
    {&RESCNT_OBJDTPACKED, kResCntObjDtPacked}, {&RESCNT_RECTDT, kResCntRectDt},
};

const AddressField kAddresses[] = {
    {&RESPTR_PALLETE, kResPtrPallete}, {&RESPTR_BGTBL, kResPtrBgTbl},   {&RESPTR_BGMAP, kResPtrBgMap},
    {&RESPTR_SEQ, kResPtrSeq},         {&RESPTR_OBJDT, kResPtrObjDt},   {&RESPTR_MIDI, kResPtrMidi},
    {&RESPTR_RCTDT, kResPtrRctDt},     {&RESPTR_PLTTBL, kResPtrPltTbl}, {&RESPTR_CHKSUM, kResPtrChkSum},
};

// The position is the key: entry i is read from byte 4 * i, so SEQPTR_SYSGRP, at index 7, comes
// from byte 28. Reordering the list would swap the pointers, and an empty element would be
// dereferenced as null in DirectoryReset.
std::uint8_t** const kDirectory[kSeqDirectoryEntries] = {
    &SEQPTR_KNJDAT, &SEQPTR_MINFNT,  &SEQPTR_CSTDAT, &SEQPTR_JIKDAT, &SEQPTR_JSHTDAT,
    &SEQPTR_OPTDAT, &SEQPTR_OSHTDAT, &SEQPTR_SYSGRP, &SEQPTR_SUBANM, &SEQPTR_SEQSTG,
    &SEQPTR_SEQDEM, &SEQPTR_SEQDEB,  &SEQPTR_TSTDAT, &SEQPTR_TSTBGS,
};

}  // namespace

void DirectoryReset() {
    for (const auto& f : kCounts) *f.global = 0;
    for (const auto& f : kAddresses) *f.global = nullptr;
    for (auto* g : kDirectory) *g = nullptr;
}

void DataOrder() {
    // Cleared first, so that an early return cannot leave pointers from a previous image.
    DirectoryReset();
    const std::uint8_t* res = Resource_Ptr_3_;
    if (!DataImageHolds(3, res, kResHeaderSize)) {
        AssertLog(1, "directory.cpp:DataOrder", "resource header cut short", 0);
        return;
    }
    for (const auto& f : kCounts) *f.global = ReadBE16(res + f.offset);
    for (const auto& f : kAddresses) *f.global = DataImageAddressAt(3, res + f.offset);
    // RESPTR_SEQ was filled by the loop just above; without it the header values stay and the
    // sequence pointers remain null.
    if (!RESPTR_SEQ) return;
    // Checks all 56 bytes before the first read, so the directory is taken whole or not at all.
    // The header globals keep their values when this fails.
    if (!DataImageHolds(3, RESPTR_SEQ, 4 * kSeqDirectoryEntries)) {
        AssertLog(1, "directory.cpp:DataOrder", "sequence directory cut short", 0);
        return;
    }
    for (int i = 0; i < kSeqDirectoryEntries; ++i) *kDirectory[i] = DataImageAddressAt(3, RESPTR_SEQ + 4 * i);
}
