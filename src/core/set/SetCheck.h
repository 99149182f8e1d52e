#pragma once

#include "core/check/LayoutCheck.h"
#include "core/set/DeviceSet.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <vector>

namespace tessera {

// The checks across a set, beside each slot's own layout checks. The codes are stable, in the layout checks'
// style (docs/checks.md): the hundreds give the severity, 50 and up are the set's.
enum class SetCheckCode : uint16_t {
    EmptySet = 150,             // E150 no slot holds a layout: there is nothing to publish
    InvalidProjectNumber = 151, // E151 the project number is not one a package can carry
    SameLayout = 250,           // W150 two slots hold the same layout, byte for byte
    SameName = 251,             // W151 two slots' layouts have the same name, but are not the same layout
};

struct SetFinding {
    SetCheckCode code = SetCheckCode::EmptySet;
    Severity severity = Severity::Error;
    QList<int> slots; // the slots concerned, numbered from 1; empty for the whole set
    QString text;     // a short Chinese sentence
    QJsonObject detail;

    QString codeText() const; // "E150", "W151"
};

// The set's own findings, errors first, then by their first slot and code. A pure function of the set.
std::vector<SetFinding> checkDeviceSet(const DeviceSet& set);

Severity severityOf(SetCheckCode code);
QString codeText(SetCheckCode code);

// "E150  自定义1、自定义2：…": as findingLine writes a layout's finding, with the slots as the subject.
QString setFindingLine(const SetFinding& finding);

} // namespace tessera
