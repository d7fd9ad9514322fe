#pragma once

#include "material/material.h"
#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QMap>
#include <QSharedPointer>
#include <QCoreApplication>
#include <QString>
#include <QUuid>

// Reads one profile exchange file of any format version into a new profile
// and, on request, a new material. It stores nothing; each import task
// creates its own importer, calls doImport once and hands the result on.
class ProfileImporter
{
    Q_DECLARE_TR_FUNCTIONS(ProfileImporter)

public:
    struct ImportResult
    {
        QSharedPointer<profile::ProfileDescriptor> profile;
        QSharedPointer<Material> material;
        QString error; // empty on success
    };

    ProfileImporter(const QString &path, const QUuid &folderId, bool importMaterial);
    virtual ~ProfileImporter();

    ProfileImporter(const ProfileImporter &) = delete;
    ProfileImporter &operator=(const ProfileImporter &) = delete;

    [[nodiscard]] ImportResult doImport();

    // Upper bound of the "pieces" value a file may carry.
    static constexpr double c_maxPieces = 1000.0;
    // Far above any real part; a file beyond them is refused before its
    // points or bends are built.
    static constexpr int c_maxPoints = 10000;
    static constexpr int c_maxBends = 10000;

protected:
    virtual void readXml(const QDomDocument &document);
    virtual QDomElement readProfile(const QDomDocument &document);
    virtual void readProfilePoints(const QDomElement &profileElement);
    virtual void readBendPoints(const QDomElement &profileElement);
    virtual void readMaterial(const QDomElement &profileElement);
    virtual void fixupPreviousVersions(const QDomElement &profileElement);
    virtual void fixupUnsequencedBends();
    virtual void fixupStartAndEndPointBends();
    virtual void fixupArcs();
    virtual void fixupStampIndexes();
    virtual void fixupHemDirections();
    virtual void fixupHems();
    virtual void fixupInstructions();

    static profile::BendPoint previousBend(const QMap<int, profile::BendPoint> &bends, int bendNumber);
    static QString bendIdxToPointIdx(int position, int count);
    QString turnoverToHemType(int pointIndex) const;
    void rebuildProfilePoints(const QMap<int, profile::ProfilePoint> &points);
    void rebuildProfileBends(const QMap<int, profile::BendPoint> &bends);

private:
    QMap<int, profile::ProfilePoint> pointList() const;
    QMap<int, profile::BendPoint> bendList() const;
    double readDouble(const QDomElement &element, const QString &name, const QString &fallback);
    void refuse(const QString &error);

    QFile m_file;
    QUuid m_folderId;
    ImportResult m_result;
    bool m_importMaterial = false;
};
