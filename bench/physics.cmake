pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
set(BENCH_LIBS game PkgConfig::BULLET)
