#pragma once
// Downloads for the screens. So far only the friend pictures.
#include <string>

class HttpManager {
  public:
    // Downloads the picture of friend id for the friends popups.
    static void httpAppInfo(long long id, std::string& url);
};
