set(BENCH_LIBS engine)
