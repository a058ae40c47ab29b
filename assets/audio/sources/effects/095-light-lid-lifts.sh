at 0 -1 wood 530 0.06
at 0.02 -9 swish 0.22 600 3200
at 0.22 0 wood 390 0.09
level -3
