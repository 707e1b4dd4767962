"Al = 0  Roc = 700  As = 75"
"Al = 4000  Roc = 0  As = 75"
