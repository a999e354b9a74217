// Copy 4's object viewer: one set-up that shows the first picture of copy
// 4's object data with the viewer's texts and returns. No menu row calls it.
#include "arcade/directory.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/service/test_data.h"
#include "arcade/service/viewers.h"
#include "arcade/sprite/anm_part.h"

using namespace service_detail;

namespace {

// The numbers the texts show live.
struct ObjViewer4 {
    std::int16_t picture, palette, x, y;
    std::int16_t object, mesh;
};
ObjViewer4 g_view4;

}  // namespace

void BitmapDump_4_() {
    ObjViewer4& v = g_view4;
    NoRepOld1_4_ = NoRepOld2_4_ = 0;
    TestLoopInit_4_();
    v.picture = 0;
    v.palette = 20;
    v.x = 112;
    v.y = 160;
    const ObjList objects = ObjListFromHeader(4, Resource_Ptr_4_);
    WaitFade<4>();
    Fade<4>(kFadeInBlack, 4, 0, 6);
    CursorShown<4>(false);
    // Picture 0 is the list's first entry, when the list has one inside the image.
    const std::uint8_t* first =
        objects.pictures > 0 && objects.list && DataImageHolds(4, objects.list, kAnmPartSize) ? objects.list : nullptr;
    ViewerObjects<4>(v.object, v.mesh, v.x, v.y, first, TestDataEntry(4, kTestMesh));
    TestPltSet_4_(&v.palette);
    PrintCentred<4>("- Obj Test -", 300, kColourSelected);
    LabelValue<4>("ObjDt No.", 10, 284, &v.picture, 90);
    LabelValue<4>("Palette No.", 10, 268, &v.palette, 90);
    LabelValue<4>("v =", 160, 284, &v.x, 186);
    LabelValue<4>("h =", 160, 268, &v.y, 186);
}

void ObjViewerReset_4_() {
    g_view4 = ObjViewer4{0, 0, 0, 0, -1, -1};
}
