/*
 * Copies header values between a ProfileDescriptor and the plain ProfileBaseData record, in both
 * directions. baseDataOf() takes a snapshot through the descriptor's getters; a caller may change
 * that record and hand it to writeBaseData(), which applies it through the setters in a fixed
 * order. Only the reading side carries the material.
 */
#include "profile/profilebasedata.h"

#include "profile/profiledescriptor.h"

namespace profile {

// A field added to ProfileBaseData needs a line here and a setter call in writeBaseData(); without
// the first the record keeps the field's default, and without the second an edited value never
// reaches the profile.
ProfileBaseData baseDataOf(const ProfileDescriptor &descriptor)
{
    ProfileBaseData data;
    data.type = descriptor.type();
    // Read only: changing this id in the record changes nothing in the profile.
    data.materialId = descriptor.getMaterial();
    data.length = descriptor.getLength();
    data.precut = descriptor.getPrecut();
    data.precutFixed = descriptor.precutFixed();
    data.overlap = descriptor.overlap();
    data.pieces = descriptor.pieces();
    data.totalLength = descriptor.totalLength();
    data.plugSpacing = descriptor.plugSpacing();
    data.precutType = descriptor.precutType();
    data.partialPiecePosition = descriptor.partialPiecePosition();
    data.precutFixedFromProfile = descriptor.precutFixedFromProfile();
    data.precutAlignment = descriptor.precutAlignment();
    data.plugSide = descriptor.plugSide();
    data.plugFlow = descriptor.plugFlow();
    data.plugViewUpsideDown = descriptor.plugViewUpsideDown();
    data.correctionAngle = descriptor.getCorrectionAngle();
    return data;
}

void writeBaseData(ProfileDescriptor &descriptor, const ProfileBaseData &data)
{
    // The type first: it decides what the pieces, the total length and the
    // plug spacing may hold. Of the two precut flags the one set last wins.
    descriptor.setCorrectionAngle(data.correctionAngle);
    descriptor.setLength(data.length);
    descriptor.setType(data.type);
    descriptor.setOverlap(data.overlap);
    descriptor.setPieces(data.pieces);
    descriptor.setTotalLength(data.totalLength);
    descriptor.setPlugSpacing(data.plugSpacing);
    descriptor.setPlugFlow(data.plugFlow);
    descriptor.setPlugSide(data.plugSide);
    descriptor.setPrecutType(data.precutType);
    descriptor.setPrecut(data.precut);
    descriptor.setPrecutFixed(data.precutFixed);
    descriptor.setPrecutFixedFromProfile(data.precutFixedFromProfile);
    descriptor.setPartialPiecePosition(data.partialPiecePosition);
    descriptor.setPrecutAlignment(data.precutAlignment);
    descriptor.setPlugViewUpsideDown(data.plugViewUpsideDown);
}

} // namespace profile
