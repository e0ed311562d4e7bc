/*
 * Runs a script in two stages. While the lines are read, files are loaded and filters set at once
 * on the row that TOP or BOTTOM last chose, but inversions and whole-picture operations are only
 * noted. The final stage then computes the rows, inverts their panels and performs the noted
 * operations in a fixed order. The display is reset before the first line, so settings of an
 * earlier run do not leak in. Problems set a shared error flag, from which the result of the run
 * is taken.
 */
#include "automation/ScriptInterpreter.h"

#include "automation/AutomationHost.h"
#include "automation/FilterShapeScript.h"
#include "automation/MaskImageScript.h"
#include "automation/ScriptLine.h"
#include "automation/ScriptText.h"
#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"
#include "platform/Prompts.h"
#include "shell/menus/WindowMenuItems.h"
#include "shell/mFFTUTIL.h"

#include <stdexcept>
#include <utility>

QString ScriptInterpreter::resolved(const QString& path, const QString& folder) const
{
    return resolvedScriptPath(path, folder);
}

void ScriptInterpreter::showFileNotFound(const QString& path, bool critical)
{
    errorReported_ = true;
    host_.prompts().messageBox(QStringLiteral("File not found:\r\n") + path, QStringLiteral("Script Error"),
                               critical ? PromptIcon::Critical : PromptIcon::Exclamation);
}

void ScriptInterpreter::showScriptError(const QString& keyword, const char* description)
{
    errorReported_ = true;
    host_.prompts().messageBox(QStringLiteral("Error in Read Script: [") + keyword + QStringLiteral("]") +
                                   QString::fromLocal8Bit(description),
                               host_.programTitle());
}

bool ScriptInterpreter::ReadScript(const QString& path)
{
    errorReported_ = false;
    ResetOperations();
    bool topRow = true;
    // Indexed by row, then by the digit of the keyword (1 to 3); slot 0 stays unused.
    std::array<std::array<bool, 4>, 2> inversions{};
    std::array<bool, PendingCount> pending{};
    std::optional<QString> title;
    // Declared outside the try so that the handler can name the command that failed; it is empty
    // if the fault came before the first command.
    QString keyword;
    try {
        ScriptText lines(path);
        while (!lines.atEnd()) {
            const QString raw = lines.next();
            if (ScriptLine::isSkipped(raw)) continue;
            const ScriptLine line = ScriptLine::prepare(raw);
            keyword = line.keyword;
            // Panels 1 to 3 belong to the top row and 4 to 6 to the bottom row; the first of each
            // is the source.
            const int source = topRow ? 1 : 4;
            clComplexImage& engine = host_.engineOfPanel(source);

            if (keyword == QLatin1String("TOP")) topRow = true;
            else if (keyword == QLatin1String("BOTTOM")) topRow = false;
            else if (keyword == QLatin1String("TITLE")) {
                title = line.argument;
                host_.SetStatusText(2, line.argument);
            } else if (keyword == QLatin1String("LOAD1")) {
                const QString image = resolved(line.argument, host_.imageFolder());
                if (!FileExists(image)) {
                    // The break ends only the reading: finalStage still runs with what was noted
                    // so far, and the error flag makes the result false.
                    showFileNotFound(image, true);
                    break;   // the rows are still computed below
                }
                engine.LoadImageFile(image.toStdString());
            } else if (keyword == QLatin1String("NEW1")) {
                ApplyScriptFilter(source, 1, 0);
                host_.NewPanelImage(source);
            } else if (keyword == QLatin1String("LOWPASS")) ApplyScriptFilter(source, 2, line.number);
            else if (keyword == QLatin1String("HIGHPASS")) ApplyScriptFilter(source, 3, line.number);
            else if (keyword == QLatin1String("MASK")) maskLine(source, line, lines);
            else if (isFilterShapeKeyword(keyword)) runFilterShapeLine(host_, source, line);
            else if (keyword == QLatin1String("MASKIMAGE"))
                errorReported_ |= !runMaskImageLine(host_, source, line.argument, path);
            else if (keyword.size() == 7 && keyword.startsWith(QLatin1String("INVERT")) && keyword[6] >= '1' &&
                     keyword[6] <= '3') {
                // Only noted, because computeRows inverts after it has calculated the row.
                inversions[topRow ? 0 : 1][keyword[6].digitValue()] = true;
            } else if (keyword.size() == 5 && keyword.startsWith(QLatin1String("SAVE")) && keyword[4] >= '1' &&
                       keyword[4] <= '3') {
                // Done at once, not noted for the end. SAVE2 in the bottom row gives panel 4 - 1 +
                // 2 = 5.
                host_.SavePanelImage(source - 1 + keyword[4].digitValue(), resolved(line.argument, host_.imageFolder()));
            } else if (const std::optional<Pending> later = pendingOf(keyword)) pending[*later] = true;
            else if (windowMix_.take(line)) continue;
            // any other keyword is ignored
        }
        finalStage(inversions, pending, title);
    } catch (const std::exception& e) {
        // After a fault the rows are still computed, but noted operations not yet performed are
        // dropped, EXIT among them, so the window stays open. A second fault is swallowed, since
        // the first already has its message.
        showScriptError(keyword, e.what());
        // What the script changed before the error is computed, so that no
        // row shows a new source beside an old spectrum.
        try {
            computeRows(inversions);
        } catch (const std::exception&) {
        }
    }
    return !errorReported_;
}

// Custom masks for the row, from the records that follow, from a mask file,
// or none ("0").
void ScriptInterpreter::maskLine(int source, const ScriptLine& line, ScriptText& lines)
{
    // Clears the row's old rectangles in all three cases. "MASK 3" then takes the next three lines
    // as records, "MASK 0" adds none, and a second word without a leading number is read as a mask
    // file's name.
    ApplyScriptFilter(source, 4, line.number);
    if (line.number > 0) {
        clComplexImage& engine = host_.engineOfPanel(source);
        const int count = numeric::toInteger(line.number);
        for (int i = 0; i < count; ++i) {
            // Taken without the skip test that ReadMaskFile makes, so a blank line here counts as
            // a record and throws.
            const MaskCorners m = readMaskRecord(lines.next());
            engine.AddMask(m.x1, m.y1, m.x2, m.y2);
        }
    } else if (line.words.value(1) != QLatin1String("0")) {
        ReadMaskFile(source, resolved(line.argument, host_.scriptFolder()));
    }
}

std::optional<ScriptInterpreter::Pending> ScriptInterpreter::pendingOf(const QString& keyword)
{
    static const std::pair<const char*, Pending> keywords[] = {
        {"EXIT", Exit},           {"RNDPHASES", RandomPhases},     {"RNDMODULI", RandomMagnitudes},
        {"CONVOLVE1", Convolve1}, {"CONVOLVE2", Convolve2},        {"DECONVOLVE1", Deconvolve1},
        {"DECONVOLVE2", Deconvolve2},
    };
    for (const auto& [word, operation] : keywords)
        if (keyword == QLatin1String(word)) return operation;
    return std::nullopt;
}

void ScriptInterpreter::finalStage(const std::array<std::array<bool, 4>, 2>& inversions,
                                   const std::array<bool, PendingCount>& pending, const std::optional<QString>& title)
{
    // The order below is fixed, wherever the keywords stood in the script: RNDPHASES written after
    // CONVOLVE1 still runs before it. The rows come first because the operations work on computed
    // pictures.
    computeRows(inversions);
    if (pending[RandomPhases]) host_.runOptionsItem(OptionsItem::RandomizePhases);
    if (pending[RandomMagnitudes]) host_.runOptionsItem(OptionsItem::RandomizeMagnitudes);
    if (pending[Convolve1]) host_.DoConvolution(1);
    if (pending[Convolve2]) host_.DoConvolution(4);
    if (pending[Deconvolve1]) host_.DoDeconvolution(1);
    if (pending[Deconvolve2]) host_.DoDeconvolution(4);
    windowMix_.finish();
    // The computations above write the filters and the operations into the
    // status line; the script's title (what to look at, what to do next)
    // has the last word.
    if (title) host_.SetStatusText(2, *title);
    // Closing last, so that no operation acts on a closed window.
    if (pending[Exit]) host_.closeWindow();
}

void ScriptInterpreter::computeRows(const std::array<std::array<bool, 4>, 2>& inversions)
{
    for (int row = 0; row < 2; ++row) {
        const int source = row == 0 ? 1 : 4;
        clComplexImage& engine = host_.engineOfPanel(source);
        // A row without a file is left alone, and inversions noted for it have no effect.
        if (engine.FileName.empty()) continue;
        host_.ClearRowTags(source);
        engine.CalculateAll();
        for (int k = 1; k <= 3; ++k)
            if (inversions[row][k]) InvertPanel(source, k);
    }
}

void ScriptInterpreter::ResetOperations()
{
    for (int source : {1, 4})
        if (host_.engineOfPanel(source).FilterOn) host_.runTransformMenuItem(source, SpectrumItem::NoFilter);
    resetFilterShapes(host_);
    for (int k = 0; k < 3; ++k)
        for (int source : {1, 4}) {
            // The menu's check mark and the engine's flag are cleared together. The menu counts
            // panels 1 to 6, the engine 0 to 2 within its row: k = 2 with source 4 is panel 6 and
            // flag 2.
            host_.setInvertCheck(source + k, false);
            host_.engineOfPanel(source).SetInvert(k, false);
        }
    host_.runOptionsItem(OptionsItem::ViewMagnitudes);
    windowMix_.reset();
    // Last, so that it works with the filters, shapes and inversions already reset.
    host_.runOptionsItem(OptionsItem::RecalculateAll);
}

void ScriptInterpreter::ApplyScriptFilter(int panel, int mode, float radius)
{
    clComplexImage& engine = host_.engineOfPanel(panel);
    const int row = panel >= 4 ? 1 : 0;
    switch (mode) {
    case 1: host_.runTransformMenuItem(panel, SpectrumItem::NoFilter); break;
    case 2:
    case 3:
        host_.runTransformMenuItem(panel, mode == 2 ? SpectrumItem::LowPass : SpectrumItem::HighPass);
        // Set after the menu command, so that the script's radius stands whatever that command
        // chose; the engine and the row's display must get the same value.
        engine.SetFilterRad(radius);
        host_.SetRowFilterRadius(row, radius);
        break;
    case 4:
        host_.runTransformMenuItem(panel, SpectrumItem::CustomMasks);
        // AddMask adds to the rectangles already there, so the count must start from zero.
        engine.MaskCount = 0;
        break;
    default: break;
    }
}

void ScriptInterpreter::InvertPanel(int panel, int k)
{
    // Any panel of the row will do: panel 4 with k = 2 gives 4 - 1 + 2 = 5.
    const int target = (panel >= 4 ? 4 : 1) - 1 + k;
    host_.setInvertCheck(target, true);
    host_.SetPanelInvert(target, true);
}

void ScriptInterpreter::ReadMaskFile(int panel, const QString& path)
{
    // A missing file is reported without throwing, so a running script goes on with its next line.
    // Rectangles are added to those the row already has; clearing them is up to the caller. If a
    // record is faulty, those before it stay.
    if (!FileExists(path)) {
        showFileNotFound(path, false);
        return;
    }
    clComplexImage& engine = host_.engineOfPanel(panel);
    ScriptText lines(path);
    while (!lines.atEnd()) {
        const QString raw = lines.next();
        if (ScriptLine::isSkipped(raw)) continue;
        const MaskCorners m = readMaskRecord(raw);
        engine.AddMask(m.x1, m.y1, m.x2, m.y2);
    }
}

void ScriptInterpreter::ReadDroppedMaskFile(int panel, const QString& path)
{
    // A drop happens outside ReadScript and its handler, so faults must be caught here.
    try {
        ReadMaskFile(panel, path);
    } catch (const std::exception& e) {
        showScriptError(QStringLiteral("MASK"), e.what());
    }
}

void ScriptInterpreter::LoadScript(const QString& path)
{
    const QString chosen = path.isEmpty() ? host_.chooseScriptFile(AutomationHost::ScriptDialog::Load) : path;
    if (chosen.isEmpty()) return;   // cancelled: nothing changes
    host_.showLabTab();
    // The result can be ignored, because errors have already been shown to the user.
    ReadScript(chosen);
}
