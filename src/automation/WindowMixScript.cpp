/*
 * Carries out WINDOW lines at once and holds MIX lines back until the run ends. take() checks the
 * arguments and queues the weights, finish() hands the queue to the host, and reset() drops it.
 * recorded() goes the other way: it writes the state of the engines as lines that take() accepts.
 */
#include "automation/WindowMixScript.h"

#include "automation/AutomationHost.h"
#include "automation/ScriptLine.h"
#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"

#include <QLocale>

#include <array>
#include <stdexcept>

namespace {

// A name's position is cast to SpectrumWindow and back, so the order here must be that of the
// enum.
const std::array<const char*, 3> WindowNames{"NONE", "HANN", "TUKEY"};

SpectrumWindow windowNamed(const QString& word)
{
    for (std::size_t k = 0; k < WindowNames.size(); ++k)
        if (word.toUpper() == QLatin1String(WindowNames[k])) return static_cast<SpectrumWindow>(k);
    throw std::runtime_error("the window is NONE, HANN or TUKEY");
}

MixWeights weightsOf(const ScriptLine& line)
{
    // Words 1 and 2 are read below, so three must be there; further words are ignored.
    if (line.words.size() < 3) throw std::runtime_error("MIX needs two weights, m and p");
    const double m = numeric::leadingNumber(line.words[1].toStdString());
    const double p = numeric::leadingNumber(line.words[2].toStdString());
    // Written as a negated range test so that a NaN, which fails every comparison, is refused too.
    if (!(m >= 0 && m <= 1 && p >= 0 && p <= 1)) throw std::runtime_error("the weights of MIX are numbers from 0 to 1");
    return {m, p};
}

// The shortest text that reads back as the same number.
QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

bool WindowMixScript::take(const ScriptLine& line)
{
    if (line.keyword == QLatin1String("WINDOW")) {
        // value(1) is an empty string when the word is missing; that matches no name, so a bare
        // WINDOW throws as a wrong name does.
        host_.setSpectrumWindow(windowNamed(line.words.value(1)));
        return true;
    }
    if (line.keyword == QLatin1String("MIX")) {
        pending_.push_back(weightsOf(line));
        return true;
    }
    return false;
}

void WindowMixScript::reset()
{
    pending_.clear();
    if (host_.engineOfPanel(1).Window != SpectrumWindow::None) host_.setSpectrumWindow(SpectrumWindow::None);
}

void WindowMixScript::finish()
{
    for (const MixWeights& weights : pending_) host_.mixSpectra(weights);
    // Emptied so that a second finish() does not mix again.
    pending_.clear();
}

QString WindowMixScript::recorded(AutomationHost& host)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    const clComplexImage& row1 = host.engineOfPanel(1);
    const clComplexImage& row2 = host.engineOfPanel(4);
    if (row1.Window != SpectrumWindow::None)
        text += QStringLiteral("WINDOW\t") + QLatin1String(WindowNames[static_cast<std::size_t>(row1.Window)]) + lineEnd;
    // A MIX line acts on both rows, so differing lists cannot be put into lines and none is
    // written.
    if (row1.Mixes == row2.Mixes)
        for (const MixWeights& w : row1.Mixes)
            text += QStringLiteral("MIX\t") + numberText(w.magnitude) + QLatin1Char(' ') + numberText(w.phase) + lineEnd;
    return text;
}
