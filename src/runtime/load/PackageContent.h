#pragma once
// What a loaded package shows as display content: an empty container that stands for the package
// as a whole and leads to its symbols.

#include "runtime/display/Sprite.h"
#include "runtime/load/Package.h"

namespace rt {

class PackageContent : public Sprite {
public:
    explicit PackageContent(Ref<Package> package);
    ~PackageContent() override;

    const Ref<Package>& package() const { return package_; }
    void dispose() override;

private:
    Ref<Package> package_;
};

} // namespace rt
