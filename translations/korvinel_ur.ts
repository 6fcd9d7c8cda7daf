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
        <translation>بند(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>عدد والے خانے کے اوپر چھوٹی تحریر: ابھی عشری نظام (اساس 10) ہے۔ جگہ تنگ ہے، اس لیے مختصر لفظ «عشری»</translatorcomment>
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
        <translation>سلاخ %2 پر %1 دکھائیں۔</translation>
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
        <source>Right! The task asked only for rod %1.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>درست! سوال صرف سلاخ %1 کے بارے میں تھا۔</translation>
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
        <source>Level &amp;6: decimal to hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a decimal number in hexadecimal</extracomment>
        <translation>مرحلہ &amp;6: اساس 10 سے اساس 16</translation>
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
