// The replay tool's engine (options, pad script, dumps, traces, hashes).
