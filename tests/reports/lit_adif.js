// Reads an ADIF file with an ADIF parser written elsewhere and prints what it understood as
// JSON: { "header": {...}, "records": [{...}, ...] }.
// Usage: node lit_adif.js <folder of the parser package> <file.adi>
'use strict';
const fs = require('fs');
const { AdifParser } = require(process.argv[2]);

// One character per byte: field lengths count bytes, and the test compares byte for byte.
const texte = fs.readFileSync(process.argv[3], 'latin1');
const lu = AdifParser.parseAdi(texte);
process.stdout.write(JSON.stringify({ header: lu.header || {}, records: lu.records || [] }));
