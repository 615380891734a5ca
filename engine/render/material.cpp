// Material identity and copying.
#include "engine/render/material.h"

namespace engine {
namespace {

// Numbers materials from 1 as they are constructed; CopyOf goes through the constructor too, so a
// copy gets its own id.
uint64_t NextMaterialId() {
    static uint64_t next = 1;
    return next++;
}

}  // namespace

Material::Material(std::string name, const Color& color)
    : id_(NextMaterialId()), name_(std::move(name)), color_(color) {}

std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>(source.name_, source.color_);
    // Fields the constructor does not take are copied one by one, so a new setting needs a line
    // here. The texture itself stays shared.
    copy->texture_ = source.texture_;
    copy->textureOffset_ = source.textureOffset_;
    copy->lit_ = source.lit_;
    copy->rim_ = source.rim_;
    copy->castsShadows_ = source.castsShadows_;
    copy->transparent_ = source.transparent_;
    return copy;
}

}  // namespace engine
