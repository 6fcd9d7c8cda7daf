<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>ڈیسک ٹاپ کی آوازوں کی ترتیبات میں اس آواز کا نام: گنتارے کا ایک منکا سرکانے کی آواز</translatorcomment>
        <translation>منکا سرکانے کی آواز</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>ہر سلاخ کے نیچے ہندسے والے لیبل کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ %1 دائیں سے سلاخ کا نمبر۔ سلاخ کوئی مقام (اکائی، دہائی) نہیں: ہر سلاخ خود 0 سے 15 تک دکھاتی ہے اور سب سلاخوں کے عدد جمع ہوتے ہیں</translatorcomment>
        <translation>سلاخ %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>ہندسے والے لیبل کی وضاحت، جسے اسکرین ریڈر پڑھتا ہے</translatorcomment>
        <translation>دائیں سے سلاخ %1 کی قدر</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>اس جگہ کا نام جہاں گنتارا بنا ہے، جسے اسکرین ریڈر پڑھتا ہے</translatorcomment>
        <translation>گنتارا</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں کے نیچے کے ہندسے چھپاتا ہے تاکہ بچہ صرف منکوں سے عدد پڑھنا سیکھے۔ بٹن میں دو چھوٹی سطریں آتی ہیں</translatorcomment>
        <translation>جواب
چھپائیں(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں کے نیچے کے ہندسے پھر سے دکھاتا ہے</translatorcomment>
        <translation>جواب
دکھائیں(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں اور مجموعے کو اساس 16 (ہیکسا ڈیسیمل) میں دکھاتا ہے</translatorcomment>
        <translation>اساس 16(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>کنارے کا بٹن جو اساس 16 میں نظر آتا ہے: اساس 10 پر واپس لاتا ہے</translatorcomment>
        <translation>اساس 10(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>چھوٹا بٹن: سب منکے اپنی جگہ پر، نیا گنتارا۔ اس میں ایک چھوٹا لفظ آتا ہے</translatorcomment>
        <translation>نیا(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>چھوٹا بٹن: خدا حافظ کہہ کر پروگرام بند کرتا ہے۔ اس میں ایک چھوٹا لفظ اور کلید آتی ہے</translatorcomment>
        <translation>بند کریں(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>عدد والے خانے کے اوپر چھوٹی تحریر: ابھی عشری نظام (اساس 10) ہے۔ جگہ تنگ ہے، اس لیے مختصر لفظ «عشری» Kept: the mode label above the box has no room for اساس 10; the button beside it says اساس 10.</translatorcomment>
        <translation>عشری</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>عدد والے خانے کے اوپر چھوٹی تحریر: ابھی اساس 16 ہے</translatorcomment>
        <translation>اساس 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>مینو بار کا پہلا مینو۔ رسائی کی کلید قوسین میں انگریزی حرف ہے، جیسے ہندی اور چینی میں: اردو کی بورڈ کئی طرح کے ہیں (فونیٹک، CRULP) اور ہر ایک میں اردو حرف کی جگہ الگ ہے، جبکہ انگریزی حرف ہر کی بورڈ پر چھپے ہیں؛ Alt کے ساتھ دبائیں۔ لفظ کے بیچ یا نقطے والے حرف کے نیچے لکیر دکھائی نہیں دیتی</translatorcomment>
        <translation>فائل(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>«فائل» مینو کا آئٹم: نیا، خالی گنتارا کھولتا ہے (F1)</translatorcomment>
        <translation>نیا</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>«فائل» مینو کا آئٹم: خدا حافظ کہہ کر پروگرام بند کرتا ہے (F2)</translatorcomment>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>ہر سلاخ کے اوپر چھوٹے بٹن کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ ہر اوپر والے منکے کی قدر 5 ہے</translatorcomment>
        <translation>سلاخ %1 کے اوپر والے منکے</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>ہر سلاخ کے نیچے چھوٹے بٹن کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ ہر نیچے والے منکے کی قدر 1 ہے</translatorcomment>
        <translation>سلاخ %1 کے نیچے والے منکے</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>نیچے دائیں عدد والے خانے کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ اس میں تمام سلاخوں کا مجموعہ ہے</translatorcomment>
        <translation>مجموعہ</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>عدد والے خانے کی وضاحت؛ ”اساس 16“ وہی ہے جو اس بٹن پر لکھا ہے</translatorcomment>
        <translation>تمام سلاخوں کا مجموعہ۔ اساس 10 کا کوئی عدد لکھیں اور ”اساس 16“ دبائیں تو وہ اساس 16 میں نظر آئے گا</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>سبق 1: نیچے کا منکا 1 ہے(&amp;1)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>شاباش! اب آپ جانتے ہیں: نیچے کا ہر منکا 1 ہے، اور ایک سلاخ ان سے 5 تک گنتی ہے۔</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>پٹی کے نیچے ہر منکے کی قدر 1 ہے۔ سلاخ 1 کے نیچے والا بٹن ایک بار دبائیں: ایک منکا اوپر پٹی تک جاتا ہے۔</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>درست! پٹی کے پاس ایک منکا یعنی 1۔</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>اب سلاخ 1 پر 3 دکھائیں۔ اتنا دبائیں کہ تین منکے اوپر پٹی تک پہنچ جائیں۔</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>درست! نیچے کے تین منکے یعنی 3۔</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>اب سلاخ 1 پر 5 دکھائیں: نیچے کے پانچوں منکے اوپر کریں۔</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>درست! نیچے کے پانچ منکے یعنی 5۔ ایک سلاخ کے نیچے کے سارے منکے یہی ہیں۔</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>سبق 2: منکے واپس آتے ہیں(&amp;2)</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>شاباش! اب آپ جانتے ہیں: 5 کے بعد ہر بار دبانے پر نیچے کا ایک منکا واپس نیچے آتا ہے، یہاں تک کہ سلاخ 0 دکھائے۔</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>سلاخ 1 پر نیچے کے پانچوں منکے اوپر ہیں۔ سلاخ 1 کے نیچے والا بٹن ایک بار اور دبائیں، اور دیکھیں۔</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>درست! ایک منکا واپس نیچے آ گیا۔ سلاخ 1 پر 4 ہے۔</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>سلاخ 1 کے نیچے دباتے رہیں، یہاں تک کہ اس پر 2 آ جائے۔</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>درست! ہر بار ایک منکا نیچے آیا۔ سلاخ 1 پر 2 ہے۔</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>اب دباتے رہیں یہاں تک کہ نیچے کا کوئی منکا اوپر نہ رہے اور سلاخ 1 پر 0 آ جائے۔</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>درست! سارے منکے واپس نیچے آ گئے۔ سلاخ 1 پر پھر سے 0 ہے۔</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>سبق 3: اوپر کا منکا 5 ہے(&amp;3)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>شاباش! اب آپ جانتے ہیں: اوپر کا ہر منکا 5 ہے، دو منکے 10 ہیں، اور وہ ایک ایک کر کے واپس اوپر جاتے ہیں۔</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>پٹی کے اوپر ہر منکے کی قدر 5 ہے۔ سلاخ 1 کے اوپر والا بٹن ایک بار دبائیں: ایک منکا نیچے پٹی تک آتا ہے۔</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>درست! اوپر کا ایک منکا یعنی 5۔</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>سلاخ 1 کے اوپر والا بٹن ایک بار اور دبائیں۔ اوپر کے دو منکے کتنے ہوتے ہیں؟</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>درست! اوپر کے دو منکے یعنی 10۔</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>اب سلاخ 1 کے اوپر دباتے رہیں: اوپر کے منکے ایک ایک کر کے واپس اوپر جاتے ہیں، یہاں تک کہ سلاخ 1 پر 0 آ جائے۔</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>درست! اوپر کے دونوں منکے واپس اوپر ہیں۔ سلاخ 1 پر 0 ہے۔</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>سبق 4: پانچ والے اور ایک والے منکے ایک ساتھ(&amp;4)</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>شاباش! اب آپ جانتے ہیں: ایک سلاخ اپنے اوپر اور نیچے کے منکوں کو جوڑتی ہے، 0 سے 15 تک۔</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>سلاخ 1 پر 7 بنائیں: اوپر کا ایک منکا 5 ہے، اور نیچے کے دو منکے 2 اور جوڑتے ہیں۔</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>درست! 5 اور 2 مل کر 7۔</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>اب سلاخ 2 پر 12 بنائیں: اوپر کے دو منکے 10 ہیں۔ نیچے کے کتنے منکے 2 اور بنائیں گے؟</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>درست! 10 اور 2 مل کر 12۔</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>اب سلاخ 1 پر 15 بنائیں: اوپر کے دونوں منکے اور نیچے کے پانچوں منکے۔</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>درست! 10 اور 5 مل کر 15۔ ایک سلاخ اس سے بڑا عدد نہیں دکھا سکتی۔</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>سبق 5: منکے پڑھنا(&amp;5)</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>شاباش! اب آپ عدد کے بغیر بھی سلاخ پڑھ سکتے ہیں: پہلے پانچ، پھر ایک۔</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>عدد چھپے ہوئے ہیں۔ سلاخ 1 کو دیکھیں: صرف پٹی کے پاس والے منکے گنے جاتے ہیں، اوپر کا ہر منکا 5 ہے، نیچے کا ہر منکا 1 ہے۔ سلاخ 1 کا عدد لکھیں، پھر «جانچیں» کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>درست! 5 اور 3 مل کر 8۔</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>ابھی نہیں۔ پھر سے گنیں: اوپر کے منکے کے لیے 5، پھر پٹی کے پاس نیچے کے ہر منکے کے لیے 1۔</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>سلاخ 1 کو پھر سے گنیں: پہلے پانچ، پھر ایک۔ اس کا عدد لکھیں، پھر «جانچیں» کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>درست! 10 اور 1 مل کر 11۔</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>ابھی نہیں۔ اوپر کے دو منکے 10 ہوتے ہیں۔ پھر نیچے کا منکا جوڑیں۔</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>اب سلاخ 3 کو دیکھیں، جس کے نیچے نشان ہے۔ اس پر کتنا ہے؟</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>درست! 10 اور 4 مل کر 14۔</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>ابھی نہیں۔ پہلے سلاخ 3 کے اوپر کے منکے گنیں، ہر ایک 5، پھر پٹی کے پاس نیچے کے ہر منکے کے لیے 1۔</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>«جواب دکھائیں» کا بٹن دبائیں: کیا عدد وہی بتاتے ہیں جو آپ نے گنا؟</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>درست! عدد واپس آ گئے: سلاخ 3 پر 14 ہے، جیسا آپ نے گنا۔</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>سبق 6: 9 کے بعد A سے F(&amp;6)</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>شاباش! اب آپ جانتے ہیں: اساس 16 میں 10 سے 15 تک ہندسے A اور B اور C اور D اور E اور F ہیں۔</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>سلاخ 1 پر 9 ہے۔ 10 بنانے کے لیے سلاخ 1 کے نیچے والا بٹن ایک بار دبائیں۔</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>درست! سلاخ 1 پر 10 ہے۔ ایک سلاخ کے لیے دو ہندسے۔</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>اساس 16 کا بٹن دبائیں: یہ ہر سلاخ کو ایک ہی ہندسے سے لکھتا ہے۔</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>درست! اساس 16 میں 10 ہندسہ A ہے۔</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>اب سلاخ 1 پر 15 دکھائیں، جو وہ سب سے زیادہ دکھا سکتی ہے۔</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>درست! سلاخ 1 پر 15 ہے۔</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>اساس 16 کا بٹن پھر سے دبائیں۔ 15 کون سا ہندسہ ہے؟</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>درست! 15 ہندسہ F ہے۔ 9 کے بعد A اور B اور C اور D اور E اور F آتے ہیں۔</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>جانے پہچانے عددوں پر لوٹنے کے لیے اساس 10 کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>درست! اساس 10 میں سلاخ 1 پر پھر سے 15 ہے۔</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>سبق 7: خانہ جمع کرتا ہے(&amp;7)</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>شاباش! اب آپ جانتے ہیں: خانہ ساری سلاخوں کو جمع کرتا ہے، اساس 10 میں بھی اور اساس 16 میں بھی۔</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>مجموعے کا خانہ ساری سلاخوں کو جمع کرتا ہے: 3 اور 4 مل کر 7۔ اب سلاخ 1 پر 5 دکھائیں، اور خانے کو دیکھیں۔</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>درست! 5 اور 4 مل کر 9، اور خانے میں 9 ہے۔</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>اب سلاخ 2 پر 8 دکھائیں۔ خانے میں کیا آئے گا؟</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>درست! 5 اور 8 مل کر 13، اور خانے میں 13 ہے۔</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>اساس 16 کا بٹن دبائیں: خانہ 13 کو اساس 16 میں لکھتا ہے۔</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>درست! اساس 16 میں خانے میں D ہے: 13 کا ہندسہ۔</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>اساس 10 کا بٹن دبائیں: خانہ پھر سے سلاخوں کو اساس 10 میں جمع کرتا ہے۔</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>درست! خانے میں پھر سے 13 ہے۔</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>سبق 8: خانہ عدد بدلتا ہے(&amp;8)</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>شاباش! اب آپ جانتے ہیں: خانے میں کوئی عدد لکھیں، اساس 16 دبائیں، اور خانہ اسے اساس 16 میں لکھ دیتا ہے۔</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>آپ خانے میں عدد لکھ سکتے ہیں۔ خانے پر کلک کریں، 202 لکھیں، پھر اساس 16 کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>درست! اساس 16 میں 202 کو CA لکھتے ہیں۔</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>اساس 10 کا بٹن دبائیں: خانہ پھر سے سلاخوں کو جمع کرتا ہے۔ سب 0 ہیں۔</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>درست! خانے میں 0 ہے، سلاخوں کا مجموعہ۔</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>اب خانے میں 255 لکھیں، پھر اساس 16 کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>درست! اساس 16 میں 255 کو FF لکھتے ہیں۔</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>سبق %1، قدم %2 (کل %3 میں سے)</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>ہاں! سلاخ %1 پر اب %2 ہے۔ بس %n بار اور۔</numerusform>
            <numerusform>ہاں! سلاخ %1 پر اب %2 ہے۔ بس %n بار اور۔</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>سلاخ %1 پر اب %2 ہے، اور یہ قدم %3 چاہتا ہے۔ دباتے رہیں: جب نیچے کے پانچوں منکے اوپر ہو جاتے ہیں تو وہ ایک ایک کر کے واپس نیچے آتے ہیں۔</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>سلاخ %1 پر اب %2 ہے، اور یہ قدم %3 چاہتا ہے۔ دباتے رہیں: جب اوپر کے دونوں منکے نیچے آ جاتے ہیں تو وہ ایک ایک کر کے واپس اوپر جاتے ہیں۔</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>سلاخ %1 پر اب %2 ہے، اور یہ قدم %3 چاہتا ہے۔ دباتے رہیں: منکے ایک ایک کر کے واپس آتے ہیں۔</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>وہ سلاخ %1 تھی۔ یہ قدم سلاخ %2 کا ہے، جس کے نیچے نشان ہے۔ منکا واپس اپنی جگہ چلا گیا۔</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>وہ اوپر کا منکا تھا، 5 کا۔ یہ قدم پٹی کے نیچے کے منکوں کا ہے۔ منکا واپس اپنی جگہ چلا گیا۔</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>وہ نیچے کا منکا تھا، 1 کا۔ یہ قدم پٹی کے اوپر کے منکوں کا ہے۔ منکا واپس اپنی جگہ چلا گیا۔</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>اس قدم میں منکوں کی ضرورت نہیں۔ منکا واپس اپنی جگہ چلا گیا۔ اساس 16 کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>اس قدم میں منکوں کی ضرورت نہیں۔ منکا واپس اپنی جگہ چلا گیا۔ اساس 10 کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>اس قدم میں منکوں کی ضرورت نہیں۔ منکا واپس اپنی جگہ چلا گیا۔ «جواب چھپائیں» کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>اس قدم میں منکوں کی ضرورت نہیں۔ منکا واپس اپنی جگہ چلا گیا۔ «جواب دکھائیں» کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>اس قدم میں منکوں کی ضرورت نہیں۔ منکا واپس اپنی جگہ چلا گیا۔ جواب کے خانے میں عدد لکھیں۔</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>خانے میں %1 تھا، %2 نہیں۔ «پھر سے» کا بٹن دبائیں، پھر خانے میں %3 لکھیں۔</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>اپنا عدد جواب کے خانے میں لکھیں، پھر «جانچیں» کا بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>دیکھیں!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>اسباق(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>سبق روکیں(&amp;S)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>سبق</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>مجھے دکھائیں(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>پیچھے(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>پھر سے(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>آگے(&amp;N)</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>اگلا سبق(&amp;T)</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>اس کی مشق کریں(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>براؤزر والے صفحے پر الوداع کے ڈبے کا واحد بٹن</translatorcomment>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>الوداع کے بعد براؤزر والے صفحے پر نظر آتا ہے</translatorcomment>
        <translation>Korvinel بند ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>الوداع کے بعد براؤزر والے صفحے کا بٹن: نیا گنتارا کھولتا ہے</translatorcomment>
        <translation>دوبارہ شروع کریں</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>اپنا جواب خانے میں لکھیں، پھر اسے جانچیں۔</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>«ابھی درست نہیں» ہر ایسے جملے کے شروع میں؛ «ابھی نہیں» اکیلا «ابھی مت کرو» سنائی دیتا ہے</translatorcomment>
        <translation>ابھی درست نہیں: یہ جواب بہت لمبا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>ابھی درست نہیں: جواب میں جمع یا تفریق کا نشان نہیں ہوتا۔</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>ابھی درست نہیں: یہ جواب 0 سے 9 تک کے ہندسوں سے لکھیں۔</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>ابھی درست نہیں: اساس 16 کے ہندسے 0 سے 9 اور A سے F تک ہیں۔</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>ابھی درست نہیں: صرف ہندسے لکھیں، ان کے بیچ خالی جگہ یا نقطہ نہ ہو۔</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>سلاخ %2 پر %1 بنائیں۔</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>سلاخ %1 پر کتنا ہے؟</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>سلاخ %1 پر %2 ہے۔ یہ اساس 16 کا کون سا ہندسہ ہے؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>سب سلاخوں کے عدد جمع کریں تو کتنا بنتا ہے؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>سب سلاخوں کے عدد جمع کریں تو اساس 16 میں کتنا بنتا ہے؟</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>عدد %1 کو اساس 16 میں لکھیں۔</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>درست!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>ابھی درست نہیں: سلاخ %1 پر %2 ہے، مگر سوال میں اسے سلاخ %3 پر بنانا تھا۔</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>ابھی درست نہیں: سلاخ %1 پر %2 ہے، مگر سوال میں %3 مانگا گیا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>ابھی درست نہیں: سلاخ %1 پر %2 ہے، جو اساس 16 میں %3 ہے؛ مگر سوال میں %4 مانگا گیا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخ %2 پر اس سے زیادہ ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخ %2 پر اس سے کم ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخوں کے عدد کا مجموعہ اس سے زیادہ ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخوں کے عدد کا مجموعہ اس سے کم ہے۔</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>سلاخ %1 پر اب %2 ہے۔</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>جواب %1 ہے۔</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>%2 میں سے سوال %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10 میں سے %n پہلی کوشش میں درست۔</numerusform>
            <numerusform>10 میں سے %n پہلی کوشش میں درست۔</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>دائیں کی تین سلاخوں میں سے ایک پر 1 سے 9 تک کا عدد؛ «1 سے 9 تک کا عدد» تاکہ سلاخوں کے نمبر نہ پڑھے جائیں۔ «مرحلہ»، کیونکہ «درجہ» جماعت (درجہ اول) بھی ہے</translatorcomment>
        <translation>مرحلہ &amp;1: سلاخ پر 1 سے 9 تک کا عدد بنانا</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>مرحلہ &amp;2: سلاخ پر 1 سے 15 تک کا عدد بنانا</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>مرحلہ &amp;3: سلاخ کا عدد پڑھنا</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>مرحلہ &amp;4: اساس 16 کے ہندسے</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>مرحلہ &amp;5: سلاخوں کے عدد جمع کرنا</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>مشق(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>مشق ختم کریں(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>جواب(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>جانچیں(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translatorcomment>درست جواب گنتارے پر بنا کر یا بتا کر دکھاتا ہے؛ «کر کے دکھائیں» کا مطلب «آپ کر کے دکھائیں» بھی نکلتا تھا</translatorcomment>
        <translation>مجھے دکھائیں(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>دوبارہ مشق(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>اگلا مرحلہ(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>مشق</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>وہ سلاخ جس کا سوال میں ذکر ہے</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>ابھی درست نہیں: یہ جواب 0 سے 9 تک کے ہندسوں اور A سے F تک کے حروف سے لکھیں۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ مگر سلاخ %3 پر %4 ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ سلاخوں کے عدد کا مجموعہ اس سے زیادہ ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ سلاخوں کے عدد کا مجموعہ اس سے کم ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ مگر سوال میں %3 مانگا گیا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 وہ ہے جو بچے نے ہندسوں سے پہلے لکھا: 0x یا &amp;H</translatorcomment>
        <translation>ابھی درست نہیں: %1 کے بعد ہندسے لکھیں۔</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1 میں سے %n پہلی کوشش میں درست۔</numerusform>
            <numerusform>%1 میں سے %n پہلی کوشش میں درست۔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n سوال</numerusform>
            <numerusform>%n سوال</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>سلاخ پر عدد بنانا</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>سلاخ کا عدد پڑھنا</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>سلاخ پر اساس 16 کا ہندسہ بنانا</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>اساس 16 کا ہندسہ بتانا</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>سلاخوں کے عدد جمع کرنا</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>سوال بنائیں(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>سوال کھولیں(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>سوال بنائیں</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>عنوان(&amp;I):</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>سوالات(&amp;K):</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>قسم(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>سلاخ(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>عدد(&amp;N):</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>دوسری سلاخیں جو گنتارا پہلے سے دکھائے(&amp;F):</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>جواب اساس 16 میں(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>سلاخوں کے نیچے ہندسے دکھائیں(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>سوال شامل کریں(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>ہٹائیں(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>اوپر(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>نیچے(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>آزمائیں(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>شیئر کریں(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>بند کریں(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>سوال شیئر کریں</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>سوالات کا کوڈ(&amp;O):</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>کوڈ کاپی کریں(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>لنک(&amp;K):</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>لنک کاپی کریں(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>لنک کا QR کوڈ</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>ان سوالات کے ساتھ صفحہ محفوظ کریں(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>کاپی ہو گیا۔</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>سوال کھولیں</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>سوالات کا کوڈ یا لنک(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>شروع کریں(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>نتیجہ کاپی کریں(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>سلاخوں کے نمبر 1 سے 15 تک ہیں۔</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>%1 سے %2 تک کا کوئی عدد چنیں۔</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>10 سے 15 تک (A سے F تک) کا کوئی عدد چنیں۔</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>ایک سلاخ 0 سے 15 تک کا عدد دکھاتی ہے۔</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>سلاخ %1 دو بار لکھی گئی ہے۔</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>جمع کرنے کے لیے دو یا زیادہ سلاخیں لکھیں۔</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>عنوان میں زیادہ سے زیادہ %1 حروف ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>عنوان صرف ایک سطر کا ہو۔</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>پہلے کوئی سوال شامل کریں۔</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>ایک فہرست میں زیادہ سے زیادہ %1 سوال ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>اس قسم کا سوال Korvinel نہیں جانتا۔</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>سوالات کا کوڈ، یا وہ لنک جس میں کوڈ ہے، یہاں چسپاں کریں یا لکھیں۔</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>یہ کوڈ ادھورا ہے: پورا کوڈ کاپی کریں۔</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>اس کوڈ میں غلطی ہے: ہر حرف اور ہندسہ جانچیں۔</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>یہ کوڈ Korvinel کے نئے ورژن میں بنا ہے: اس ورژن کو اپ ڈیٹ کریں، یا اپنے استاد سے لنک مانگیں۔</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>یہ کوڈ نہیں کھل سکتا۔ %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>اس کوڈ کا سوال %1 نہیں کھل سکتا۔ %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>سوال %1: جواب دکھایا گیا۔</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>سوال %1: سلاخوں کے نیچے کے ہندسے دیکھے گئے۔</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>سوال %1: %n کوشش۔</numerusform>
            <numerusform>سوال %1: %n کوششیں۔</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>صفحہ محفوظ ہو گیا۔</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Korvinel کا صفحہ پڑھا نہیں جا سکا، اس لیے کچھ محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>صفحہ وہاں محفوظ نہیں ہو سکا۔ کوئی اور فولڈر یا نام چنیں۔</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>ہر سلاخ کو اس کے عدد کے ساتھ لکھیں، مثلاً: %1۔</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>سلاخ %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>مثلاً: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>درست! اس سوال میں صرف سلاخ %1 گنی جاتی ہے۔</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>ایک عدد اساس 16 میں لکھنا</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>مرحلہ &amp;6: عدد اساس 16 میں لکھنا</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>اردو دائیں سے بائیں لکھی جاتی ہے: مینو، الوداع کا ڈبہ اور تحریریں اسی سمت میں چلتی ہیں، مگر گنتارا اور ہندسے الٹے نہیں ہوتے</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>پڑھ کر سنانا آن ہے۔</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>پڑھ کر سنانا بند ہے۔</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>اسکرین ریڈر چل رہا ہے، اس لیے پڑھ کر سنانا بند رہے گا۔</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>اس کمپیوٹر میں %1 کی آواز نہیں ہے۔</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>سنائیں(&amp;U)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>پھر سے(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>پروگرام بند ہونے سے پہلے الوداع کے الفاظ</translatorcomment>
        <translation>خدا حافظ!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>اسکرین ریڈر پڑھتا ہے: اس سلاخ کے دو اوپر والے منکوں میں سے کتنے درمیانی پٹی پر ہیں۔ اعداد 0-9 کے ہندسوں میں ہی رہتے ہیں</translatorcomment>
        <translation>
            <numerusform>اوپر والے 2 منکوں میں سے %n پٹی پر</numerusform>
            <numerusform>اوپر والے 2 منکوں میں سے %n پٹی پر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>اسکرین ریڈر پڑھتا ہے: اس سلاخ کے پانچ نیچے والے منکوں میں سے کتنے درمیانی پٹی پر ہیں</translatorcomment>
        <translation>
            <numerusform>نیچے والے 5 منکوں میں سے %n پٹی پر</numerusform>
            <numerusform>نیچے والے 5 منکوں میں سے %n پٹی پر</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>منکے والے بٹن کا اشارہ (ماؤس رکھنے پر نظر آتا ہے)؛ %1 کی قدر 5 یا 1، %2 سلاخ کا نمبر</translatorcomment>
        <translation>دائیں سے سلاخ %2 پر %1 قدر کا ایک منکا سرکاتا ہے: پٹی کی طرف، پھر واپس</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>منکے والا بٹن دبانے کے بعد کا جملہ: %1 «پٹی پر کتنے منکے» والا جملہ، %2 سلاخ کا نمبر، %3 سلاخ کے نیچے کا ہندسہ</translatorcomment>
        <translation>%1، سلاخ %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>اساس 16 میں منکے والا بٹن دبانا: %1 وہی جملہ، %2 «عشری»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>«جواب دکھائیں» دبانے کے بعد پڑھا جاتا ہے</translatorcomment>
        <translation>جواب دکھائے جا رہے ہیں</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«جواب چھپائیں» دبانے کے بعد پڑھا جاتا ہے</translatorcomment>
        <translation>جواب چھپے ہوئے ہیں</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>اساس بدلنے کے بعد پڑھا جاتا ہے: %1 «عشری» یا «اساس 16»، %2 خانے کا عدد</translatorcomment>
        <translation>%1، مجموعہ %2</translation>
    </message>
</context>
</TS>
