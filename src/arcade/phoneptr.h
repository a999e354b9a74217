#pragma once
// Address windows into the loaded data images. Tables and scripts in the
// images refer to each other by the arcade's own 32-bit addresses; each copy's
// windows turn such an address into a pointer into the image that holds it.
//
// An address in no window, or one whose window lies past the end of the loaded
// image, gives null and an invariant report; address 0 is null without one.
// Every reader skips its work on a null pointer, so a damaged image never
// leads the engine outside its buffers.
#include <cstddef>
#include <cstdint>

// The deciphered images; owned by the loader, alive for the whole process.
extern std::uint8_t* Resource_Ptr_2_;
extern std::uint8_t* Sequence_Ptr_2_;  // Resource_Ptr_2_ + 440620: copy 2's sequence header
extern std::uint8_t* Resource_Ptr_3_;
extern std::uint8_t* Sequence_Ptr_3_;
extern std::uint8_t* Resource_Ptr_4_;
extern std::uint8_t* Sequence_Ptr_4_;  // copy 4's sequence file + 24: its sequence header
extern std::uint8_t* SysGraph_4_;      // copy 4's system-graphics table

inline constexpr std::size_t kSequenceHeaderOffset_2_ = 440620;  // in copy 2's resource image
inline constexpr std::size_t kSequenceHeaderOffset_4_ = 24;      // in copy 4's sequence file

// Hand the deciphered images to the engine (the boot step of the logo scene).
// A buffer other than the one already held counts as a new image, whose
// byte-order passes may run once more.
void SetDataImages_2_(std::uint8_t* resource, std::size_t resourceSize);
void SetDataImages_3_(std::uint8_t* resource, std::size_t resourceSize, std::uint8_t* sequence,
                      std::size_t sequenceSize);
// Also sets SysGraph_4_ from the address at byte 28 of the sequence header.
void SetDataImages_4_(std::uint8_t* resource, std::size_t resourceSize, std::uint8_t* sequence,
                      std::size_t sequenceSize);
// Forget every image (tests; the images are never unloaded in the app).
void DataImagesReset();

// a as it lay in an image (big-endian word read as a host integer).
std::uint8_t* _PhonePtr_2_(std::uint32_t a);
std::uint8_t* _PhonePtr_3_(std::uint32_t a);
std::uint8_t* _PhonePtr_4_(std::uint32_t a);
// a as a host-order number.
std::uint8_t* _NativePtr_2_(std::uint32_t a);
std::uint8_t* _NativePtr_3_(std::uint32_t a);
std::uint8_t* _NativePtr_4_(std::uint32_t a);
// The arcade address of a pointer into copy 2's image.
std::uint32_t _OriginPtr_2_(const void* p);
// The inverses of copy 3's and copy 4's windows; 0 for a pointer in neither image.
std::uint32_t _OriginPtr_3_(const void* p);
std::uint32_t _OriginPtr_4_(const void* p);

// The big-endian address stored at p, mapped through the copy's windows.
std::uint8_t* DataImageAddressAt(int copy, const std::uint8_t* p);
// Entry k of the table of big-endian addresses at `table`, mapped through the
// copy's windows; null for a null table, and null with a report when the
// entry lies outside the image that holds the table.
const std::uint8_t* DataImageTableEntry(int copy, const std::uint8_t* table, std::int64_t k, const char* where);
// Bytes from p to the end of the image of the copy (2, 3 or 4) that holds p;
// 0 when p lies in none of them.
std::size_t DataImageRoom(int copy, const void* p);
// True when bytes [p, p + size) lie inside one image of the copy.
bool DataImageHolds(int copy, const void* p, std::size_t size);
// The whole image of the copy that holds p, as [from, end); both null when
// p lies in none (for readers that check many reads against one image).
// Addresses [address, address + reach) of the copy's windows map to the
// bytes from `from` on (reach 0: none do).
struct DataImageBounds {
    const std::uint8_t* from;
    const std::uint8_t* end;
    std::uint32_t address;
    std::uint32_t reach;
};
DataImageBounds DataImageAt(int copy, const void* p);
// The loaded images of the copy (at most 2), as DataImageAt gives them, into
// out; returns how many (for readers that test many pointers in one pass).
int DataImagesOf(int copy, DataImageBounds* out);
// Counts the image sets handed to the copy (0 none yet); the byte-order passes
// keep the count they ran on, so they never run twice over one image.
std::uint32_t DataImageGeneration(int copy);
