// The cipher's side of the online services' calls (online/host.h): the
// network texts of the HTTP posts and their answers.
#include <cstring>

#include "app/cipher/uses.h"
#include "online/host.h"

std::string networkSeal(const std::string& text) {
    CipherText sealed = encrypt_base64(text.c_str());
    return sealed ? std::string(sealed.get()) : std::string();
}

std::optional<std::string> networkOpen(const char* data, std::size_t length) {
    if (!data || length > std::size_t(0x7FFFFFFF)) return std::nullopt;
    CipherText opened = decrypt_base64(data, int(length));
    if (!opened) return std::nullopt;
    return std::string(opened.get());
}
