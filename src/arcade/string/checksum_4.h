#pragma once
// Copy 4's service screen of its data image's checksums: one line per entry
// of the checksum table, printed in copy 4's debug font every time it is
// called (texts last one frame).
//
// The table lies at the arcade address in bytes 64..67 of copy 4's resource
// header (the checksum pointer). Its layout, big-endian as the image stores
// it (no byte-order pass turns it):
//   bytes 0..1    number of entries
//   bytes 2..3    unused
//   then 16 bytes per entry:
//   bytes 0..1    kind: 0 graphics, shown "CHAR"; 1 sound, shown "SOUND"
//   bytes 2..3    the number shown on its line
//   bytes 4..7    arcade address of the checked area (copy 4's windows)
//   bytes 8..11   the area's length in bytes
//   bytes 12..15  the stored check value: the 32-bit sum of the area's bytes
// A line reads "<kind> <number, 2 hex digits> <stored value, 8 hex digits>
// <mark>": "OK" when the area's sum equals the stored value, "NG" when it
// does not, "Check" when the area does not lie in the loaded data images
// (graphics and sound data come from files of their own) or runs past their
// end. The sums are taken once for each set of images.
//
// Lines start at x 16, y 296 and go 10 down each; 28 fit. A missing table,
// one cut short by its image, an entry of another kind and entries past 28
// are reported; what can be read is shown.
#include <cstdint>

inline constexpr int kCheckSumLines = 28;

void DispCheckSum_4_();
// Forget the sums taken (tests).
void CheckSumReset_4_();
