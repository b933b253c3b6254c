#include "platform/assets.h"

#include "platform/paths.h"

namespace platform {

namespace {
void require(const std::filesystem::path& file) {
    if (!dataFileNonEmpty(file)) throw MissingAsset(file);
}
}  // namespace

void checkAssets(const std::filesystem::path& data, const forms::Form& form) {
    for (bool bold : {false, true})
        for (bool italic : {false, true}) require(fontPath(data, bold, italic));
    require(scriptFontPath(data));
    for (auto p : {forms::Pointer::Hand, forms::Pointer::Eye, forms::Pointer::Legs, forms::Pointer::Talk,
                   forms::Pointer::Buy})
        require(pointerPath(data, forms::pointerName(p)));
    for (const forms::Control* c : form.declared())
        if (c->kind() == forms::Control::Kind::PictureBox) {
            const auto& name = static_cast<const forms::PictureBox*>(c)->picture();
            if (!name.empty()) require(picturePath(data, name));
        }
}

}  // namespace platform
