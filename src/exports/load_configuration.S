// The load configuration directory, which the C runtime would otherwise supply. It tells Windows
// where to find the linker's table of valid indirect-call targets, for control-flow guard.

	.text
// The loader replaces the two pointers to these where the guard is enforced.
check_nothing:
	ret
dispatch_unchecked:
	jmp	*%rax

	.section .00cfg, "dr"
	.p2align 3
	.globl	__guard_check_icall_fptr, __guard_dispatch_icall_fptr
__guard_check_icall_fptr:
	.quad	check_nothing
__guard_dispatch_icall_fptr:
	.quad	dispatch_unchecked

	.section .rdata, "dr"
	.p2align 3
	.globl	_load_config_used
_load_config_used:
	.long	.Lend - _load_config_used	// Size
	.fill	108				// TimeDateStamp to SEHandlerCount
	.quad	__guard_check_icall_fptr	// GuardCFCheckFunctionPointer
	.quad	__guard_dispatch_icall_fptr	// GuardCFDispatchFunctionPointer
	.quad	__guard_fids_table		// GuardCFFunctionTable
	.quad	__guard_fids_count		// GuardCFFunctionCount
	.long	__guard_flags			// GuardFlags
	.fill	12				// CodeIntegrity
	.quad	__guard_iat_table		// GuardAddressTakenIatEntryTable
	.quad	__guard_iat_count		// GuardAddressTakenIatEntryCount
	.quad	__guard_longjmp_table		// GuardLongJumpTargetTable
	.quad	__guard_longjmp_count		// GuardLongJumpTargetCount
.Lend:
