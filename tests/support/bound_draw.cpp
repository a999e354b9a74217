/*
 * Draws one object through the caller's function, first with a good picture and then with each
 * damaged one, and judges the result by the growth of Atb_Cnt and the assert log.
 */
#include "support/bound_draw.h"

#include <gtest/gtest.h>

#include "arcade/assert_log.h"
#include "arcade/sprite/vdcatb.h"
#include "support/anm_data.h"

namespace testing_support {

void CheckBoundZoomAndDamage(AnmObjRec& o, const std::uint8_t* picture, std::uint8_t* image, std::size_t size,
                             const std::function<void()>& draw) {
    o.data = picture;
    o.pattern = 0;
    o.x = 50;
    o.y = 60;
    o.state = kAnmHeld;
    o.flags |= kAnmShowEven;
    o.patternCount = 2;
    o.zoomX = o.zoomY = 31;
    int before = Atb_Cnt;
    draw();
    ASSERT_EQ(Atb_Cnt, before + 1);
    const VdcAtb r = VdcAtbLoad(before);
    // -248 / 64 is -3.875, cut toward zero to -3, so x is 47; rounding down would give 46.
    EXPECT_EQ(r.x & 0x3FF, 50 - 3) << "-8 * 31 / 64";
    EXPECT_EQ(r.y & 0x3FF, 60 - 3);
    EXPECT_EQ(r.zoomX, 31);
    for (const DamagedPictureRow& row : DamagedPictureRows(image, size)) {
        SCOPED_TRACE(row.name);
        o.data = row.data;
        o.pattern = std::int16_t(row.pattern);
        // Cleared for each row, so the count below belongs to this picture alone.
        AssertLogClear();
        before = Atb_Cnt;
        draw();
        draw();
        EXPECT_EQ(Atb_Cnt, before);
        EXPECT_EQ(AssertLogCount(), 1) << "once, not on every frame it stays set";
    }
}

}  // namespace testing_support
