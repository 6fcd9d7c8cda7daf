<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>桌面音效設定裡這個提示音的名稱：撥動一顆算珠的聲音</translatorcomment>
        <translation>撥珠聲</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>螢幕報讀軟體讀出的算盤下方數字標籤名稱；%1 是檔的序號，從右邊數起。這裡的檔不是數位（個位、十位）：每檔各自表示 0 到 15，各檔的數相加。「檔」是珠算課對算盤直桿的叫法，不要寫成「位」</translatorcomment>
        <translation>第 %1 檔</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>數字標籤的說明，螢幕報讀軟體讀出</translatorcomment>
        <translation>從右數第 %1 檔的數值</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>畫著算盤的整塊區域的名稱，螢幕報讀軟體讀出</translatorcomment>
        <translation>算盤</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>選單列裡唯一的選單。中文程式把快速鍵寫成括號裡的拉丁字母</translatorcomment>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>「檔案」選單項目：打開一個新的、清空的算盤（F1）</translatorcomment>
        <translation>新增</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>「檔案」選單項目：說再見並關閉程式（F2）</translatorcomment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>每檔上方小按鈕的名稱，螢幕報讀軟體讀出；上珠每顆值 5</translatorcomment>
        <translation>第 %1 檔上珠</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>每檔下方小按鈕的名稱，螢幕報讀軟體讀出；下珠每顆值 1</translatorcomment>
        <translation>第 %1 檔下珠</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>右下方數字框的名稱，螢幕報讀軟體讀出；框裡是各檔數值之和</translatorcomment>
        <translation>總數</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>數字框的說明；「十六進位」要和那個按鈕上的字一樣</translatorcomment>
        <translation>各檔數值的總和。輸入一個十進位數，再按「十六進位」，就能看到它的十六進位寫法</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>右側按鈕：把每檔下面的數字藏起來，讓學生只看算珠讀數。按鈕可放兩行短字</translatorcomment>
        <translation>隱藏數字(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>右側按鈕：重新顯示每檔下面的數字</translatorcomment>
        <translation>顯示數字(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>右側按鈕：把各檔和數字框改用十六進位顯示</translatorcomment>
        <translation>十六進位(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>右側按鈕，在十六進位狀態下出現：回到十進位</translatorcomment>
        <translation>十進位(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>小按鈕：換一個新的空算盤。「清盤」是珠算課把所有算珠撥回原位的說法。只放得下一個短詞</translatorcomment>
        <translation>歸零(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>小按鈕：說再見並關閉程式。只放得下一個短詞</translatorcomment>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>數字框上方的小字，說明現在是十進位</translatorcomment>
        <translation>十進位</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>數字框上方的小字，說明現在是十六進位</translatorcomment>
        <translation>十六進位</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>瀏覽器頁面上告別框裡唯一的按鈕</translatorcomment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>告別之後瀏覽器頁面上顯示的話</translatorcomment>
        <translation>Korvinel 已結束。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>告別之後瀏覽器頁面上的按鈕：打開一個新的算盤</translatorcomment>
        <translation>重新開始</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>在框裡輸入答案，然後檢查。</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>還不對：答案太長了。</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>還不對：答案裡不用寫加號或減號。</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>還不對：這個答案要用數字 0 到 9 來寫。</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>還不對：十六進位數字是 0 到 9 和 A 到 F。</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>還不對：只寫數字，中間不要有空格或點。</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>在第 %2 檔上撥出 %1。</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>第 %1 檔是多少？</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>第 %1 檔是 %2。它是哪個十六進位數字？</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>所有檔加起來是多少？</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>所有檔加起來，用十六進位是多少？</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>把 %1 寫成十六進位。</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>對了！</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>還不對：第 %1 檔是 %2，但題目要你撥在第 %3 檔。</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>還不對：第 %1 檔是 %2，題目要的是 %3。</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>還不對：第 %1 檔是 %2，十六進位是 %3；題目要的是 %4。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>還不對：你寫的是 %1；第 %2 檔比它大。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>還不對：你寫的是 %1；第 %2 檔比它小。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>還不對：你寫的是 %1；各檔的和比它大。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>還不對：你寫的是 %1；各檔的和比它小。</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>第 %1 檔現在是 %2。</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>答案是 %1。</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>第 %1 題，共 %2 題</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10 題中有 %n 題第一次就對了。</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translation>第 &amp;1 級：在一檔上撥 1 到 9</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>第 &amp;2 級：在一檔上撥 1 到 15</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>第 &amp;3 級：讀一檔的數</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>第 &amp;4 級：十六進位數字</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>第 &amp;5 級：各檔相加</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>練習(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>停止練習(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>答案(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>檢查(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>示範一下(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>再練一次(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>下一級(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>練習</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>題目說的檔</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>還不對：這個答案要用數字 0 到 9 和字母 A 到 F 來寫。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；第 %3 檔是 %4。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；各檔的和比它大。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；各檔的和比它小。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；題目要的是 %3。</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 是學生在數字前面寫的：0x 或 &amp;H；不用「前綴」或「字首」，孩子不認識這些詞</translatorcomment>
        <translation>還不對：在 %1 後面寫上數字。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1 題中有 %n 題第一次就對了。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>在一檔上撥數</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>讀一檔的數</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>撥十六進位數字</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>寫出十六進位數字</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>各檔相加</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>出題(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>開啟題目(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>出題</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>標題(&amp;I)：</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>題目(&amp;K)：</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>題型(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>檔(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>數值(&amp;N)：</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>算盤上先撥好的其他檔(&amp;F)：</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>用十六進位回答(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>顯示檔下面的數字(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>新增題目(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>刪除(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>試做(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>分享(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>分享題目</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>題目碼(&amp;O)：</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>複製題目碼(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>連結(&amp;K)：</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>複製連結(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>連結的 QR 碼</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>儲存含這些題目的網頁(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>已複製。</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>開啟題目</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>題目碼或連結(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>複製結果(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>檔的編號是 1 到 15。</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>請選一個 %1 到 %2 的數。</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>請選一個 10 到 15（A 到 F）的數。</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>一檔只能撥 0 到 15。</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>第 %1 檔出現了兩次。</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>要相加，請至少撥兩檔。</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>標題最多只能有 %1 個字。</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>標題只能是一行文字。</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>請先新增題目。</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>一份題目最多 %1 題。</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel 不認識這種題型。</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>貼上或輸入題目碼，或是含題目碼的連結。</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>這個題目碼不完整：請全部複製。</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>這個題目碼有錯：請檢查每個字母和數字。</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>這個題目碼是較新版本的 Korvinel 做的：請更新這個 Korvinel，或是向老師要連結。</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>這個題目碼的題目不能做。%1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>這個題目碼的第 %1 題不能做。%2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>第 %1 題：看了示範。</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>第 %1 題：看了檔下面的數字。</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>第 %1 題：第 %n 次做對。</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>頁面已儲存。</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>無法讀取 Korvinel 的頁面，所以什麼也沒有儲存。</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>無法把頁面儲存到那裡。請選擇別的資料夾或名稱。</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>每一檔寫上它的數，例如：%1。</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>第 %1 檔：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>例如：%1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>對了！這題只看第 %1 檔，其他檔不用管。</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>把數寫成十六進位</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>第 &amp;6 級：把數寫成十六進位</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>中文從左往右寫</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>朗讀已開啟。</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>朗讀已關閉。</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>螢幕閱讀器正在執行，因此朗讀保持關閉。</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>這台電腦沒有%1的語音。</translation>
    </message>
    <message>
        <source>Read a&amp;loud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>朗讀(&amp;L)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>重複(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>程式關閉前彈出的道別話</translatorcomment>
        <translation>再見！</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>螢幕報讀軟體讀出：這一檔的上珠有幾顆撥到了橫樑邊（「靠樑」）。數字保持阿拉伯數字</translatorcomment>
        <translation>
            <numerusform>%n 顆上珠靠樑（共 2 顆）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>螢幕報讀軟體讀出：這一檔的下珠有幾顆撥到了橫樑邊</translatorcomment>
        <translation>
            <numerusform>%n 顆下珠靠樑（共 5 顆）</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>算珠按鈕的提示（滑鼠停留時顯示）；%1 是 5 或 1，%2 是檔的序號</translatorcomment>
        <translation>撥動從右數第 %2 檔上一顆代表 %1 的算珠：先撥向樑，再撥回原位</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>按下算珠按鈕後讀出的一句話：%1 是上面那句「幾顆靠樑」，%2 是檔的序號，%3 是這一檔下面的數字</translatorcomment>
        <translation>%1，第 %2 檔：%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>在十六進位狀態下按算珠按鈕：%1 是那句話，%2 是「十進位」</translatorcomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>按「顯示答案」後讀出</translatorcomment>
        <translation>檔下的數字已顯示</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>按「隱藏答案」後讀出</translatorcomment>
        <translation>檔下的數字已隱藏</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>切換進位後讀出：%1 是「十進位」或「十六進位」，%2 是數字框裡的數</translatorcomment>
        <translation>%1，總數 %2</translation>
    </message>
</context>
</TS>
