// The main of a benchmark program that needs widgets: the offscreen platform,
// one QApplication, and each benchmark's real time kept so that the run can
// end with a ratio line.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <map>
#include <string>

using BenchSureleri = std::map<std::string, double>;

class SureTutanRapor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    BenchSureleri times;
};

inline int qtBenchAna(int argc, char** argv, const std::function<void(const BenchSureleri&)>& sonunda) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SureTutanRapor reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    sonunda(reporter.times);
    benchmark::Shutdown();
    return 0;
}
