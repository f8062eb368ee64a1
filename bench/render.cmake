set(BENCH_LIBS game test_levels)
