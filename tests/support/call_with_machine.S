// void call_with_machine(Machine* machine, const void* entry_point)
//
// Loads every register from *machine, calls the entry point, and stores every register back.

	.set	general, 0		// the fields of Machine, in checked_call.cpp
	.set	ymm, 128
	.set	stack, 640
	.set	mxcsr, 704
	.set	x87_environment, 708

	.set	saved_machine, 64	// this frame, above the 64 bytes that the export must not touch
	.set	saved_entry_point, 72
	.set	saved_mxcsr, 80
	.set	saved_x87_control, 84
	.set	frame_size, 88

	.macro	each_general action
	.set	index, 0
	.irp	register, rax, rcx, rdx, r8, r9, r10, r11, rbx, rbp, rsi, r12, r13, r14, r15, rdi
	\action	\register
	.set	index, index + 1
	.endr
	.endm

	.macro	load register
	mov	general + 8 * index(%rdi), %\register
	.endm

	.macro	save register
	mov	%\register, general + 8 * index(%rdi)
	.endm

	.text
	.globl	call_with_machine
call_with_machine:
	.irp	register, rbx, rbp, r12, r13, r14, r15
	push	%\register
	.endr
	sub	$frame_size, %rsp
	mov	%rdi, saved_machine(%rsp)
	mov	%rsi, saved_entry_point(%rsp)
	stmxcsr	saved_mxcsr(%rsp)
	fnstcw	saved_x87_control(%rsp)

	.irp	offset, 0, 32
	vmovups	stack + \offset(%rdi), %ymm0
	vmovups	%ymm0, \offset(%rsp)
	.endr
	.irp	n, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
	vmovups	ymm + 32 * \n(%rdi), %ymm\n
	.endr
	ldmxcsr	mxcsr(%rdi)
	fninit
	fldcw	x87_environment(%rdi)
	each_general load

	call	*saved_entry_point(%rsp)

	xchg	%rdi, saved_machine(%rsp)
	each_general save
	mov	saved_machine(%rsp), %rax	// the export's rdi, in place of ours
	mov	%rax, general + 8 * (index - 1)(%rdi)
	stmxcsr	mxcsr(%rdi)
	fnstenv	x87_environment(%rdi)
	.irp	n, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
	vmovups	%ymm\n, ymm + 32 * \n(%rdi)
	.endr
	.irp	offset, 0, 32
	vmovups	\offset(%rsp), %ymm0
	vmovups	%ymm0, stack + \offset(%rdi)
	.endr

	vzeroupper
	fninit
	fldcw	saved_x87_control(%rsp)
	ldmxcsr	saved_mxcsr(%rsp)
	add	$frame_size, %rsp
	.irp	register, r15, r14, r13, r12, rbp, rbx
	pop	%\register
	.endr
	ret

	.section .note.GNU-stack, "", @progbits
