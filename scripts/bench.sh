#!/usr/bin/env bash
# Installs what the benchmarks need, builds them (Release) in build/bench,
# runs them and prints the comparisons. Every ratio compares two medians
# measured in the same run, so a busy machine slows both sides alike:
#   - loading a project file of 100 000 entries, IniFile against inih;
#   - saving it, against writing the same bytes;
#   - the status of a project with 100 000 open entries and 20 invoices,
#     against `timew summary` over the same 100 000 intervals;
#   - start-up's project scan over 1 000 files of 1 000 entries, against
#     reading and decoding the same files;
#   - a 51-page invoice of 1 000 positions (both passes and the save),
#     against drawing the same glyphs on as many pages with QPdfWriter alone;
#   - the status report of a project with 10 000 open entries, against the
#     test print of the same project's invoice, per page;
#   - the spreadsheet export of 10 000 open entries, against writing its
#     bytes atomically;
#   - an expenses report of 2 000 costs (evaluation, both passes, the save),
#     a figure without reference;
#   - the window's start button and its stop and save on a project of
#     100 000 entries, each handler against the target of 100 ms;
#   - and, to read them by, what the machine charges for touching fresh
#     memory (a page fault per page).
# The generated files live in a temporary folder that is removed at the end.
# Environment: BENCH_ROUNDS (default 5; the figures are the medians of the
# rounds), BENCH_MIN_TIME in seconds per run (default 0.5).
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=bench-common.sh
. "$(dirname "${BASH_SOURCE[0]}")/bench-common.sh"
rounds="${BENCH_ROUNDS:-5}"
min_time="${BENCH_MIN_TIME:-0.5}"

# the build's packages, then Timewarrior, which only this script runs
bench_install bench timewarrior
bench_build horalis_bench

bench_scratch
results="$scratch/results.csv"
: >"$results"

bench_machine
bench_load before

# Each benchmark runs in a process of its own, so that none inherits the
# heap another one left behind, and ours and the reference alternate round
# by round, so that a change in the machine's load meets both alike.
benchmarks=(
    LargeProjectLoad LargeProjectLoadInih
    LargeProjectSave LargeProjectSaveBytesOnly
    ProjectStatus TimewSummary
    StartupScan StartupScanReadDecodeOnly
    InvoicePdf InvoicePdfGlyphsOnly
    StatusReportPdf InvoiceTestPrintPdf
    SpreadsheetExport SpreadsheetExportBytesOnly
    ExpensesPdf
    WindowStartClick WindowSaveClick
    FreshPageTouch
)
echo "== benchmarks ($rounds rounds of ${#benchmarks[@]} runs; a few minutes)"
for ((round = 1; round <= rounds; ++round)); do
    echo "round $round of $rounds"
    for name in "${benchmarks[@]}"; do
        # TMPDIR puts the benchmark's generated files into the scratch folder
        if ! TMPDIR="$scratch" "$build/bench/horalis_bench" --benchmark_filter="^BM_$name/" \
            --benchmark_min_time="$min_time" --benchmark_format=csv >"$scratch/run.csv" 2>"$scratch/run.err"; then
            cat "$scratch/run.err" "$scratch/run.csv" >&2
            echo "bench: BM_$name did not finish" >&2
            exit 1
        fi
        grep '^"BM_' "$scratch/run.csv" >>"$results" || true
    done
done
bench_load after

# One CSV row per run: name,iterations,real_time,cpu_time,time_unit,
# bytes_per_second,items_per_second,label,error_occurred,error_message.
awk -F, "$bench_awk_median"'
    function ms(value, unit) {
        if (unit == "ns") return value / 1e6
        if (unit == "us") return value / 1e3
        if (unit == "s") return value * 1e3
        return value
    }
    {
        name = $1
        gsub(/"/, "", name)
        sub(/\/.*$/, "", name)
        if ($9 == "true") {
            print "bench: " name " failed: " $10 > "/dev/stderr"
            failed = 1
            next
        }
        unit = $5
        gsub(/"/, "", unit)
        value = ms($3, unit)
        runs[name, ++count[name]] = value
        # bytes per iteration, for the throughput
        if ($6 != "")
            bytes[name] = $6 * value / 1e3
        # the "pages" counter of the documents that set one
        if ($11 != "")
            pages[name] = $11
    }
    function row(label, ours, reference, what, ratio, verdict) {
        printf "%-54s %9.1f ms %9.1f ms  %-12s %7.3f %s\n", label, t[ours], t[reference], what, ratio, verdict
        printf "%-54s %22s %22s\n", "", "(" sprintf("%.1f", low[ours]) "-" sprintf("%.1f", high[ours]) ")",
               "(" sprintf("%.1f", low[reference]) "-" sprintf("%.1f", high[reference]) ")"
    }
    END {
        split("BM_LargeProjectLoad BM_LargeProjectLoadInih BM_LargeProjectSave BM_LargeProjectSaveBytesOnly " \
              "BM_ProjectStatus BM_TimewSummary BM_StartupScan BM_StartupScanReadDecodeOnly " \
              "BM_InvoicePdf BM_InvoicePdfGlyphsOnly BM_StatusReportPdf BM_InvoiceTestPrintPdf " \
              "BM_SpreadsheetExport BM_SpreadsheetExportBytesOnly BM_ExpensesPdf BM_FreshPageTouch " \
              "BM_WindowStartClick BM_WindowSaveClick", names, " ")
        for (i in names) {
            if (!(names[i] in count)) {
                print "bench: no result for " names[i] > "/dev/stderr"
                failed = 1
            } else {
                t[names[i]] = median(names[i])
            }
        }
        if (failed)
            exit 1

        load = t["BM_LargeProjectLoad"] / t["BM_LargeProjectLoadInih"]
        status = t["BM_ProjectStatus"] / t["BM_TimewSummary"]
        scan = bytes["BM_StartupScan"] / 1e6 / (t["BM_StartupScan"] / 1e3)
        floor = bytes["BM_StartupScanReadDecodeOnly"] / 1e6 / (t["BM_StartupScanReadDecodeOnly"] / 1e3)

        print ""
        print "== figures: median wall time of the rounds (lowest-highest below)"
        printf "%-54s %12s %12s\n", "", "ours", "reference"
        row("load 100 000 entries: IniFile / inih", "BM_LargeProjectLoad", "BM_LargeProjectLoadInih",
            "ours/inih", load, load <= 3 ? "target <= 3: met" : "target <= 3: MISSED")
        row("save 100 000 entries: updateFile / same bytes", "BM_LargeProjectSave", "BM_LargeProjectSaveBytesOnly",
            "ours/bytes", t["BM_LargeProjectSave"] / t["BM_LargeProjectSaveBytesOnly"], "")
        row("status 100 000 entries, 20 invoices / timew", "BM_ProjectStatus", "BM_TimewSummary",
            "ours/timew", status, status < 1 ? "target < 1: met" : "target < 1: MISSED")
        row("start-up scan 1 000 x 1 000 / readAll + fromUtf8", "BM_StartupScan", "BM_StartupScanReadDecodeOnly",
            "ours/read", t["BM_StartupScan"] / t["BM_StartupScanReadDecodeOnly"], "")
        invoice = t["BM_InvoicePdf"] / t["BM_InvoicePdfGlyphsOnly"]
        row("invoice of 51 pages / the same glyphs alone", "BM_InvoicePdf", "BM_InvoicePdfGlyphsOnly",
            "ours/glyphs", invoice, invoice <= 2 ? "target <= 2: met" : "target <= 2: MISSED")
        report = t["BM_StatusReportPdf"] / pages["BM_StatusReportPdf"]
        testprint = t["BM_InvoiceTestPrintPdf"] / pages["BM_InvoiceTestPrintPdf"]
        row("status report, 10 000 entries / invoice test print", "BM_StatusReportPdf", "BM_InvoiceTestPrintPdf",
            "per page", report / testprint, report <= testprint ? "target <= 1: met" : "target <= 1: MISSED")
        printf "%-54s %9.2f ms/page %6.2f ms/page  (%d and %d pages)\n", "  per page", report, testprint,
               pages["BM_StatusReportPdf"], pages["BM_InvoiceTestPrintPdf"]
        spreadsheet = t["BM_SpreadsheetExport"] / t["BM_SpreadsheetExportBytesOnly"]
        row("export of 10 000 entries / writing its bytes", "BM_SpreadsheetExport", "BM_SpreadsheetExportBytesOnly",
            "ours/bytes", spreadsheet, spreadsheet <= 3 ? "target <= 3: met" : "target <= 3: MISSED")
        printf "%-54s %9.1f MB/s %7.1f MB/s  (%.2f and %.2f ms per MB of %.1f MB; 1 MB = 10^6 bytes)\n",
               "  scan throughput", scan, floor, 1000 / scan, 1000 / floor, bytes["BM_StartupScan"] / 1e6
        printf "%-54s %9.1f ms  (%.1f-%.1f)\n", "expenses report, 2 000 costs", t["BM_ExpensesPdf"],
               low["BM_ExpensesPdf"], high["BM_ExpensesPdf"]
        printf "%-54s %9.1f ms  (%.1f-%.1f)  target <= 100 ms: %s\n", "window: start button, 100 000 entries",
               t["BM_WindowStartClick"], low["BM_WindowStartClick"], high["BM_WindowStartClick"],
               t["BM_WindowStartClick"] <= 100 ? "met" : "MISSED"
        printf "%-54s %9.1f ms  (%.1f-%.1f)  target <= 100 ms: %s\n", "window: stop and save, 100 000 entries",
               t["BM_WindowSaveClick"], low["BM_WindowSaveClick"], high["BM_WindowSaveClick"],
               t["BM_WindowSaveClick"] <= 100 ? "met" : "MISSED"
        printf "%-54s %9.2f ms per MB of memory touched for the first time\n", "machine: fresh pages",
               t["BM_FreshPageTouch"] / (bytes["BM_FreshPageTouch"] / 1e6)
    }
' "$results"
