at 0,0.62 0 glass 2093 1.3
at 0.17 -4 glass 2794 1.2
at 0.4,0.9 -6 glass 2349 1.1
level -4
