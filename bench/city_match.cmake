set(BENCH_LIBS game)
