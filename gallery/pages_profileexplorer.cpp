// Gallery pages of the profile explorer: the information card of a
// pluggable and of a plain profile.

#include "gallery.h"

#include "explorer/profileinfodialog.h"
#include "material/material.h"
#include "profile/profiledescriptor.h"

namespace {

using gallery::picture;
using gallery::sample;
using ProfilePtr = QSharedPointer<profile::ProfileDescriptor>;

QSharedPointer<Material> ownMaterial(const gallery::Context &context)
{
    auto material = QSharedPointer<Material>::create();
    material->setName(sample(context, "Prepatinated copper", "Kupfer vorpatiniert"));
    material->setType(QUuid::createUuid(), sample(context, "Copper", "Kupfer"), 1.5);
    material->setThickness(0.7);
    material->setColor(Material::Copper);
    return material;
}

std::unique_ptr<QWidget> pluggableInfo(const gallery::Context &context)
{
    auto profile = ProfilePtr::create();
    profile->setName(sample(context, "Eaves flashing 2", "Traufblech 2"));
    profile->setType(ProfileType::NOT_TAPERED_PLUGGABLE);
    profile->setLength(1000.0);
    profile->setTotalLength(3000.0);
    profile->setOverlap(50.0);
    profile->setPieces(3.0);
    profile->setPlugSpacing(2.0);
    profile->setPrecut(180.0);
    profile->setPrecutFixed(true);
    ProfileInfoDialog dialog(profile, ownMaterial(context));
    return picture(dialog);
}

std::unique_ptr<QWidget> plainInfo(const gallery::Context &context)
{
    auto profile = ProfilePtr::create();
    profile->setName(sample(context, "Wall coping 1", "Mauerabdeckung 1"));
    profile->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    profile->setLength(2500.0);
    ProfileInfoDialog dialog(profile, gallery::sampleMaterial(context));
    return picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("profileexplorer_info_pluggable"), &pluggableInfo});
    gallery::addPage({QStringLiteral("profileexplorer_info_plain"), &plainInfo});
});

} // namespace
