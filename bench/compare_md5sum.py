#!/usr/bin/env python3
"""Runs the MD5 benchmark and the host's md5sum on the same 16 MiB in one run
and fails when our MD5 takes more than 1.5 times as long as md5sum."""
import json
import subprocess
import sys

LIMIT = 1.5


def main():
    if len(sys.argv) < 2:
        print("usage: compare_md5sum.py path/to/md5_bench [benchmark options]")
        return 2
    out = subprocess.run([sys.argv[1], "--benchmark_format=json"] + sys.argv[2:],
                         check=True, capture_output=True, text=True).stdout
    results = {b["name"]: b for b in json.loads(out)["benchmarks"]}
    ours = results.get("BM_Md5_16MiB/min_time:1.000/real_time")
    host = results.get("BM_HostMd5sum_16MiB/min_time:1.000/real_time")
    if not ours or not host or "error_occurred" in ours or "error_occurred" in host:
        print("benchmark failed:", json.dumps(results, indent=1))
        return 1
    if ours.get("label") != host.get("label"):
        print("digests differ: ours %s, md5sum %s" % (ours.get("label"), host.get("label")))
        return 1
    ratio = ours["real_time"] / host["real_time"]
    print("MD5 of 16 MiB: ours %.2f ms, md5sum %.2f ms, ratio %.2f (limit %.1f), digest %s"
          % (ours["real_time"], host["real_time"], ratio, LIMIT, ours["label"]))
    return 0 if ratio <= LIMIT else 1


if __name__ == "__main__":
    sys.exit(main())
