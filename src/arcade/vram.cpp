#include "arcade/vram.h"

#include <array>
#include <cstring>

std::uint8_t* VDCPlt_Addr_2_ = nullptr;
std::uint8_t* VDCPlt_Addr_3_ = nullptr;
std::uint8_t* VDCPlt_Addr_4_ = nullptr;
std::uint8_t* VDCAtb_Addr = nullptr;
std::uint16_t* VDCPrt_Addr = nullptr;
std::uint8_t* SysReg_Addr = nullptr;
std::uint16_t* VdcZBuffer = nullptr;

namespace {

// 65536 / (i + 1) to the nearest integer (no value lies halfway); entry 0
// would be 65536 and is held at the largest 16-bit value.
constexpr ZoomTable zoomTable() {
    ZoomTable t{};
    t[0] = 0xFFFF;
    for (int i = 1; i < kZoomEntries; ++i) t[i] = std::uint16_t((131072 / (i + 1) + 1) / 2);
    return t;
}
constexpr auto kZoom = zoomTable();
static_assert(kZoom[1] == 32768 && kZoom[2] == 21845 && kZoom[255] == 256);

std::uint8_t* zeroed(std::size_t size) { return new std::uint8_t[size](); }

template <typename T>
void release(T*& p) {
    delete[] p;
    p = nullptr;
}

// Like every writer of the registers, nothing before they are allocated.
void shadeRegInit() {
    if (!SysReg_Addr) return;
    std::memset(SysReg_Addr + kVideoRegAlpha, 0, kVideoAlphaRegs);
}

}  // namespace

// Each copy carries its own table; all three hold the same values.
const ZoomTable ConstTable_2_ = kZoom;
const ZoomTable ConstTable = kZoom;
const ZoomTable ConstTable_4_ = kZoom;
const std::uint16_t* VDCConst_Addr = ConstTable_2_.data();

void VdcMemoryAlloc() {
    VdcMemoryFree();
    VDCPlt_Addr_2_ = zeroed(kVdcPltSize);
    VDCPlt_Addr_3_ = zeroed(kVdcPltSize);
    VDCPlt_Addr_4_ = zeroed(kVdcPltSize);
    VDCAtb_Addr = zeroed(kVdcAtbSize);
    VDCPrt_Addr = reinterpret_cast<std::uint16_t*>(VDCAtb_Addr + kVdcPrtOffset);
    SysReg_Addr = zeroed(kSysRegSize);
    VdcZBuffer = new std::uint16_t[kZBufferSize / 2];
}

void VdcMemoryFree() {
    release(VDCPlt_Addr_2_);
    release(VDCPlt_Addr_3_);
    release(VDCPlt_Addr_4_);
    release(VDCAtb_Addr);
    VDCPrt_Addr = nullptr;
    release(SysReg_Addr);
    release(VdcZBuffer);
}

void ShadeRegInit_2_() { shadeRegInit(); }
void ShadeRegInit() { shadeRegInit(); }
void ShadeRegInit_4_() { shadeRegInit(); }

// ---- renderer markers ----
std::int32_t bg_mem_sta = -1;
std::int32_t bg_mem_end = 0;
std::int32_t sp_mem_sta = -1;
std::int32_t sp_mem_end = 0;
