/*
 * Translates between script lines and a row's filter settings in both directions: SHAPE and
 * BANDPASS lines are parsed and passed to the host, and an engine's settings are turned back into
 * such lines. Both directions index ShapeWords by the FilterShape value, so the order of the words
 * must follow the enum.
 */
#include "automation/FilterShapeScript.h"

#include "automation/AutomationHost.h"
#include "automation/ScriptLine.h"
#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"

#include <cmath>
#include <stdexcept>

namespace {

const QString Tab = QStringLiteral("\t");
const QString LineEnd = QStringLiteral("\r\n");

// The words after SHAPE, by shape.
const char* const ShapeWords[] = {"IDEAL", "GAUSS", "BUTTER"};

double numberOf(const ScriptLine& line, int word)
{
    return numeric::leadingNumber(line.words.value(word).toStdString());
}

void runShape(AutomationHost& host, int source, const ScriptLine& line)
{
    // Upper-casing makes the shape word case-insensitive.
    const QString word = line.words.value(1).toUpper();
    for (int k = 0; k < 3; ++k) {
        if (word != QLatin1String(ShapeWords[k])) continue;
        const auto shape = static_cast<FilterShape>(k);
        // Shapes other than Butterworth pass the row's present order on unchanged.
        int order = host.engineOfPanel(source).FilterOrder;
        if (shape == FilterShape::Butterworth) {
            const double n = numberOf(line, 2);
            // An order of 2.5 fails the floor test and 9 the range test; either throws before the
            // host is touched.
            if (n != std::floor(n) || n < RadialFilter::MinOrder || n > RadialFilter::MaxOrder)
                throw std::runtime_error("The Butterworth order must be a whole number from 1 to 8");
            order = static_cast<int>(n);
        }
        host.setFilterShape(source, shape, order);
        return;
    }
    throw std::runtime_error("The shape must be IDEAL, GAUSS or BUTTER");
}

QString exact(float value)
{
    return QString::fromStdString(numeric::shortestText(value));
}

} // namespace

bool isFilterShapeKeyword(const QString& keyword)
{
    return keyword == QLatin1String("SHAPE") || keyword == QLatin1String("BANDPASS");
}

// Every keyword but SHAPE is handled as BANDPASS, so isFilterShapeKeyword must have accepted the
// line first.
void runFilterShapeLine(AutomationHost& host, int source, const ScriptLine& line)
{
    if (line.keyword == QLatin1String("SHAPE")) return runShape(host, source, line);
    host.setBandPass(source, static_cast<float>(numberOf(line, 1)), static_cast<float>(numberOf(line, 2)));
}

void resetFilterShapes(AutomationHost& host)
{
    // Panels 1 and 4 stand for rows 1 and 2; a row that is already ideal is not set again.
    for (int source : {1, 4}) {
        const clComplexImage& engine = host.engineOfPanel(source);
        if (engine.FilterShapeKind != FilterShape::Ideal) host.setFilterShape(source, FilterShape::Ideal, engine.FilterOrder);
    }
}

// An ideal filter without a band-pass gives an empty string; a Butterworth of order 3 gives SHAPE,
// BUTTER and 3, separated by tabs.
QString filterShapeLines(const clComplexImage& e)
{
    QString lines;
    if (e.FilterShapeKind != FilterShape::Ideal) {
        lines += QStringLiteral("SHAPE") + Tab + QLatin1String(ShapeWords[static_cast<int>(e.FilterShapeKind)]);
        if (e.FilterShapeKind == FilterShape::Butterworth) lines += Tab + QString::number(e.FilterOrder);
        lines += LineEnd;
    }
    if (e.FilterBandPass)
        lines += QStringLiteral("BANDPASS") + Tab + exact(e.FilterInnerRadius) + Tab + exact(e.FilterOuterRadius) + LineEnd;
    return lines;
}

// The ideal shape records its radius as an integer, while the other shapes go through exact().
QString recordedRadius(const clComplexImage& e)
{
    if (e.FilterShapeKind == FilterShape::Ideal) return QString::number(numeric::toInteger(e.FilterRadius));
    return exact(e.FilterRadius);
}
