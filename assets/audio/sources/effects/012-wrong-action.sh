at 0 0 notes 0.5 45 0.14 '_E, A,,'
at 0,0.14 -7 thud 130 0.12
level -2
