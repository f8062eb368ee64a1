pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
set(BENCH_LIBS game test_levels PkgConfig::BULLET)
