<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>데스크톱 소리 설정에 나오는 이 소리의 이름: 주판알 하나를 옮기는 소리</translatorcomment>
        <translation>주판알 소리</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>각 막대 아래 숫자 이름표의 이름으로, 화면 낭독기가 읽음. %1은 오른쪽에서 센 막대 번호. 막대는 자리(일의 자리, 십의 자리)가 아님: 막대 하나가 0부터 15까지 나타내고, 모든 막대의 수를 더함. 그래서 「자리」가 아니라 어디서나 「막대」라고 씀</translatorcomment>
        <translation>%1번 막대</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>숫자 이름표의 설명으로, 화면 낭독기가 읽음</translatorcomment>
        <translation>오른쪽에서 %1번째 막대의 값</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>주판이 그려진 영역의 이름으로, 화면 낭독기가 읽음</translatorcomment>
        <translation>주판</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>오른쪽 단추: 막대 아래의 숫자를 숨겨 알만 보고 수를 읽는 연습을 함. 단추에는 짧은 두 줄이 들어감</translatorcomment>
        <translation>숫자
숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>오른쪽 단추: 막대 아래의 숫자를 다시 보여 줌</translatorcomment>
        <translation>숫자
보기(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>오른쪽 단추: 막대의 수와 합계를 16진법으로 보여 줌</translatorcomment>
        <translation>16진법으로
보기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>오른쪽 단추(16진법일 때 나옴): 10진법으로 돌아감</translatorcomment>
        <translation>10진법으로
돌아가기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>작은 단추: 알을 모두 제자리로 떤 새 주판. 짧은 한 낱말만 들어감</translatorcomment>
        <translation>새 주판(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>작은 단추: 인사하고 프로그램을 닫음. 짧은 한 낱말만 들어감</translatorcomment>
        <translation>끝내기(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>수 칸 위의 작은 글자: 지금은 10진법</translatorcomment>
        <translation>10진법</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>수 칸 위의 작은 글자: 지금은 16진법</translatorcomment>
        <translation>16진법</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>메뉴 표시줄의 유일한 메뉴. 한국어 프로그램처럼 접근 키는 괄호 안의 영문자로 씀: 한글은 입력기로 조합되므로 Alt와 함께 바로 누를 수 없음</translatorcomment>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>「파일」 메뉴 항목: 알을 모두 떤 새 주판을 엶(F1)</translatorcomment>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>「파일」 메뉴 항목: 인사하고 프로그램을 닫음(F2)</translatorcomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>각 막대 위의 작은 단추 이름으로, 화면 낭독기가 읽음. 윗알 하나는 5</translatorcomment>
        <translation>%1번 막대 윗알</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>각 막대 아래의 작은 단추 이름으로, 화면 낭독기가 읽음. 아래알 하나는 1</translatorcomment>
        <translation>%1번 막대 아래알</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>오른쪽 아래 수 칸의 이름으로, 화면 낭독기가 읽음. 칸에는 모든 막대의 수의 합계가 나옴</translatorcomment>
        <translation>합계</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>수 칸의 설명. 「16진법」은 그 단추의 글자와 같게 함</translatorcomment>
        <translation>모든 막대의 수를 더한 합계입니다. 10진법으로 수를 쓰고 ‘16진법으로 보기’를 누르면 16진법으로 볼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>레슨 1: 아래 알은 1(&amp;1)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>잘했어요! 이제 알았죠: 아래 알 하나는 1이고, 막대 하나로 5까지 셀 수 있어요.</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>가름대 아래의 알 하나는 1이에요. 1번 막대 아래 단추를 한 번 누르세요: 알 하나가 가름대까지 올라가요.</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>맞았어요! 가름대에 붙은 알 하나는 1이에요.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>이제 1번 막대가 3을 나타내게 하세요. 알 세 개가 가름대까지 올라갈 때까지 누르세요.</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>맞았어요! 아래 알 세 개는 3이에요.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>이제 1번 막대가 5를 나타내게 하세요: 아래 알 다섯 개를 모두 올리세요.</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>맞았어요! 아래 알 다섯 개는 5예요. 한 막대의 아래 알은 이게 전부예요.</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>레슨 2: 알이 돌아와요(&amp;2)</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>잘했어요! 이제 알았죠: 5 다음에는 누를 때마다 아래 알이 하나씩 다시 내려가서, 막대가 0이 돼요.</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>1번 막대의 아래 알 다섯 개가 모두 올라가 있어요. 1번 막대 아래 단추를 한 번 더 누르고 잘 보세요.</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>맞았어요! 알 하나가 다시 내려왔어요. 1번 막대는 4예요.</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>1번 막대가 2가 될 때까지 아래 단추를 계속 누르세요.</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>맞았어요! 누를 때마다 알이 하나씩 내려갔어요. 1번 막대는 2예요.</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>이제 아래 알이 모두 내려와서 1번 막대가 0이 될 때까지 누르세요.</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>맞았어요! 알이 모두 다시 내려왔어요. 1번 막대는 다시 0이에요.</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>레슨 3: 위 알은 5(&amp;3)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>잘했어요! 이제 알았죠: 위 알 하나는 5, 두 개는 10이고, 하나씩 다시 위로 올라가요.</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>가름대 위의 알 하나는 5예요. 1번 막대 위 단추를 한 번 누르세요: 알 하나가 가름대까지 내려와요.</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>맞았어요! 위 알 하나는 5예요.</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>1번 막대 위 단추를 한 번 더 누르세요. 위 알 두 개는 얼마일까요?</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>맞았어요! 위 알 두 개는 10이에요.</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>이제 1번 막대 위 단추를 계속 누르세요: 위 알이 하나씩 다시 올라가고, 1번 막대가 0이 돼요.</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>맞았어요! 위 알 두 개가 모두 다시 올라갔어요. 1번 막대는 0이에요.</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>레슨 4: 5와 1을 함께(&amp;4)</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>잘했어요! 이제 알았죠: 막대는 위 알과 아래 알을 더해서 0부터 15까지 나타내요.</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>1번 막대에 7을 만드세요: 위 알 하나가 5이고, 아래 알 두 개가 2를 더해요.</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>맞았어요! 5와 2는 7이에요.</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>이제 2번 막대에 12를 만드세요: 위 알 두 개가 10이에요. 아래 알 몇 개가 2를 더할까요?</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>맞았어요! 10과 2는 12예요.</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>이제 1번 막대에 15를 만드세요: 위 알 두 개와 아래 알 다섯 개 모두요.</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>맞았어요! 10과 5는 15예요. 막대 하나가 나타낼 수 있는 가장 큰 수예요.</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>레슨 5: 알 읽기(&amp;5)</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>잘했어요! 이제 숫자 없이도 막대를 읽을 수 있어요: 먼저 위 알(5)을, 그다음 아래 알(1)을 세요.</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>숫자가 숨겨져 있어요. 1번 막대를 보세요: 가름대에 붙은 위 알은 하나에 5, 가름대에 붙은 아래 알은 하나에 1이에요. 1번 막대의 수를 입력하고 「확인하기」를 누르세요.</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>맞았어요! 5와 3은 8이에요.</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>아직 아니에요. 다시 세어 보세요: 위 알은 5, 그다음 가름대에 붙은 아래 알 하나마다 1이에요.</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>1번 막대를 다시 세어 보세요: 먼저 위 알(5)을, 그다음 아래 알(1)을 세요. 수를 입력하고 「확인하기」를 누르세요.</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>맞았어요! 10과 1은 11이에요.</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>아직 아니에요. 위 알 두 개는 10이에요. 그다음 아래 알을 더하세요.</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>이제 아래에 표시가 있는 3번 막대를 보세요. 얼마를 나타내나요?</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>맞았어요! 10과 4는 14예요.</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>아직 아니에요. 먼저 3번 막대의 위 알을 하나에 5씩 세고, 그다음 가름대에 붙은 아래 알 하나마다 1을 더하세요.</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>「숫자 보기」를 누르세요: 숫자가 여러분이 센 것과 같나요?</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>맞았어요! 숫자가 다시 나왔어요: 3번 막대는 여러분이 센 대로 14예요.</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>레슨 6: 9 다음은 A부터 F(&amp;6)</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>잘했어요! 이제 알았죠: 16진법에서 10부터 15는 숫자 A, B, C, D, E, F예요.</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>1번 막대는 9예요. 1번 막대 아래 단추를 한 번 눌러서 10을 만드세요.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>맞았어요! 1번 막대는 10이에요. 막대 하나에 숫자가 두 개예요.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>「16진법으로 보기」 단추를 누르세요: 모든 막대를 숫자 하나로 써요.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>맞았어요! 16진법에서 10은 숫자 A예요.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>이제 1번 막대가 가장 큰 수인 15를 나타내게 하세요.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>맞았어요! 1번 막대는 15예요.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>「16진법으로 보기」 단추를 다시 누르세요. 15는 어떤 숫자일까요?</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>맞았어요! 15는 숫자 F예요. 9 다음은 A, B, C, D, E, F예요.</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>「10진법으로 돌아가기」 단추를 눌러서 알고 있는 수로 돌아가세요.</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>맞았어요! 10진법에서 1번 막대는 다시 15예요.</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>레슨 7: 상자가 더해요(&amp;7)</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>잘했어요! 이제 알았죠: 상자는 10진법으로도 16진법으로도 모든 막대를 더해요.</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>오른쪽 상자는 모든 막대를 더해요: 3과 4는 7이에요. 이제 1번 막대가 5를 나타내게 하고, 상자를 보세요.</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>맞았어요! 5와 4는 9이고, 상자도 9예요.</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>이제 2번 막대가 8을 나타내게 하세요. 상자는 얼마가 될까요?</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>맞았어요! 5와 8은 13이고, 상자도 13이에요.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>「16진법으로 보기」 단추를 누르세요: 상자가 13을 16진법으로 써요.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>맞았어요! 16진법에서 상자는 D예요: D는 13을 나타내는 숫자예요.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>「10진법으로 돌아가기」 단추를 누르세요: 상자가 다시 10진법으로 막대를 더해요.</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>맞았어요! 상자는 다시 13이에요.</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>레슨 8: 상자가 수를 바꿔 써요(&amp;8)</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>잘했어요! 이제 알았죠: 상자에 수를 입력하고 「16진법으로 보기」를 누르면, 상자가 그 수를 16진법으로 써요.</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>상자에 수를 입력할 수 있어요. 상자를 누르고 202를 입력한 다음 「16진법으로 보기」 단추를 누르세요.</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>맞았어요! 202는 16진법으로 CA예요.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>「10진법으로 돌아가기」 단추를 누르세요: 상자가 다시 막대를 더해요. 모두 0이에요.</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>맞았어요! 상자는 0이에요. 막대들의 합이에요.</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>이제 상자에 255를 입력한 다음 「16진법으로 보기」 단추를 누르세요.</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>맞았어요! 255는 16진법으로 FF예요.</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>레슨 %1, %3단계 중 %2단계</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>좋아요! %1번 막대가 %2까지 왔어요. %n번 더 누르면 돼요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>%1번 막대가 지금 %2까지 왔는데, 이 단계에서는 %3에서 멈춰야 해요. 계속 누르세요: 아래 알 다섯 개가 모두 올라가면 하나씩 다시 내려와요.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>%1번 막대가 지금 %2까지 왔는데, 이 단계에서는 %3에서 멈춰야 해요. 계속 누르세요: 위 알 두 개가 모두 내려오면 하나씩 다시 올라가요.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>%1번 막대가 지금 %2까지 왔는데, 이 단계에서는 %3에서 멈춰야 해요. 계속 누르세요: 알이 하나씩 돌아와요.</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>그건 %1번 막대였어요. 이 단계에서는 아래에 표시가 있는 %2번 막대를 써요. 알은 제자리로 돌아갔어요.</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>그건 위 알이고, 5예요. 이 단계는 가름대 아래의 아래 알을 써요. 알은 제자리로 돌아갔어요.</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>그건 아래 알이고, 1이에요. 이 단계는 가름대 위의 위 알을 써요. 알은 제자리로 돌아갔어요.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>이 단계는 알이 필요 없어요. 알은 제자리로 돌아갔어요. 「16진법으로 보기」 단추를 누르세요.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>이 단계는 알이 필요 없어요. 알은 제자리로 돌아갔어요. 「10진법으로 돌아가기」 단추를 누르세요.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>이 단계는 알이 필요 없어요. 알은 제자리로 돌아갔어요. 「숫자 숨기기」 단추를 누르세요.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>이 단계는 알이 필요 없어요. 알은 제자리로 돌아갔어요. 「숫자 보기」 단추를 누르세요.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>이 단계는 알이 필요 없어요. 알은 제자리로 돌아갔어요. 답 상자에 수를 입력하세요.</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>상자에 들어 있던 수: %1 (%2 아님). 「다시」를 누르고 상자에 %3 입력하세요.</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>답 상자에 수를 입력하고 「확인하기」를 누르세요.</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>잘 보세요!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>레슨(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>레슨 그만하기(&amp;S)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>레슨</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>보여 주세요(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>이전(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>다시(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>다음 레슨(&amp;T)</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>이것 연습하기(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>브라우저 페이지에 나오는 작별 상자의 유일한 단추</translatorcomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>작별 인사 뒤 브라우저 페이지에 나오는 글</translatorcomment>
        <translation>Korvinel이 끝났습니다.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>작별 인사 뒤 브라우저 페이지의 단추: 새 주판을 엶</translatorcomment>
        <translation>다시 시작</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>칸에 답을 쓰고 ‘확인하기’를 누르세요.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>이런 문장은 모두 「아직 정답이 아닙니다」로 시작함. 「아직 아닙니다」만으로는 뜻이 분명하지 않음</translatorcomment>
        <translation>아직 정답이 아닙니다: 답이 너무 깁니다.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>아직 정답이 아닙니다: 답에는 더하기나 빼기 기호를 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>아직 정답이 아닙니다: 이 답은 0부터 9까지의 숫자로 쓰세요.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>아직 정답이 아닙니다: 16진법에서는 0부터 9까지의 숫자와 A부터 F까지의 글자를 씁니다.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>아직 정답이 아닙니다: 사이에 빈칸이나 점 없이 숫자만 쓰세요.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>「자리」가 아니라 「막대」(「Rod %1」 참고). 「놓다」는 주판에 수를 놓을 때 쓰는 말</translatorcomment>
        <translation>%2번 막대에 %1만큼 놓으세요.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>%1번 막대는 얼마일까요?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>%1번 막대는 %2입니다. 16진법 숫자로는 무엇일까요?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>모든 막대의 수를 더하면 얼마일까요?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>모든 막대의 수를 더하면 16진법으로 얼마일까요?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>16진법으로 쓰세요: %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>맞았습니다!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>아직 정답이 아닙니다: %1번 막대가 %2이지만, 문제는 %3번 막대에 놓으라고 했습니다.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>아직 정답이 아닙니다: %1번 막대는 %2이고, 문제가 원하는 수는 %3입니다.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>아직 정답이 아닙니다: %1번 막대는 %2, 16진법으로 %3입니다. 문제가 원하는 수는 %4입니다.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답은 %1입니다. %2번 막대는 그보다 큽니다.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답은 %1입니다. %2번 막대는 그보다 작습니다.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답은 %1입니다. 모든 막대의 합은 그보다 큽니다.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답은 %1입니다. 모든 막대의 합은 그보다 작습니다.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>이제 %1번 막대는 %2입니다.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>정답은 %1입니다.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>%2문제 중 %1번째</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10문제 중 %n문제를 한 번에 맞혔습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>오른쪽 세 막대 중 하나에 1부터 9까지의 수를 놓음. 「막대 하나에」로 1~9가 막대 번호로 읽히지 않게 함</translatorcomment>
        <translation>&amp;1단계: 막대 하나에 1부터 9까지의 수 놓기</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>&amp;2단계: 막대 하나에 1부터 15까지의 수 놓기</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>&amp;3단계: 막대의 수 읽기</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>&amp;4단계: 16진법 숫자</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>&amp;5단계: 모든 막대의 수 더하기</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>연습(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>연습 그만하기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>답(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>확인하기(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>보여 주기(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>다시 연습(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>다음 단계(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>연습</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>문제에 나온 막대</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>아직 정답이 아닙니다: 이 답은 0부터 9까지의 숫자와 A부터 F까지의 글자로 쓰세요.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답 %1의 값은 %2입니다. %3번 막대는 %4입니다.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답 %1의 값은 %2입니다. 모든 막대의 합은 그보다 큽니다.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답 %1의 값은 %2입니다. 모든 막대의 합은 그보다 작습니다.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>아직 정답이 아닙니다: 쓴 답 %1의 값은 %2입니다. 문제가 원하는 수는 %3입니다.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1은 숫자 앞에 쓴 것: 0x 또는 &amp;H</translatorcomment>
        <translation>아직 정답이 아닙니다: %1 뒤에 숫자를 쓰세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1문제 중 %n문제를 한 번에 맞혔습니다.</numerusform>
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
        <translation>막대에 수 놓기</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>막대의 수 읽기</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>16진법 숫자 놓기</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>16진법 숫자 쓰기</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>모든 막대의 수 더하기</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>문제 만들기(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>문제 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>문제 만들기</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>제목(&amp;I):</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>문제 목록(&amp;K):</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>종류(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>막대(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>수(&amp;N):</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>다른 막대에 미리 놓을 수(&amp;F):</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>16진법으로 답하기(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>막대 아래 숫자 보이기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>문제 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>삭제(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>아래로(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>해 보기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>공유(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>문제 공유</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>문제 코드(&amp;O):</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>코드 복사(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>링크(&amp;K):</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>링크 복사(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>링크의 QR 코드</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>이 문제가 든 페이지 저장(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>복사했습니다.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>문제 열기</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>문제 코드나 링크(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>결과 복사(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>막대 번호는 1부터 15까지입니다.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>%1부터 %2까지의 수를 고르세요.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>10부터 15까지(A부터 F까지)의 수를 고르세요.</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>막대 하나에는 0부터 15까지만 놓을 수 있습니다.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>%1번 막대가 두 번 나옵니다.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>두 개 이상의 막대에 더할 수를 놓으세요.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>제목은 %1자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>제목은 한 줄로 쓰세요.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>먼저 문제를 추가하세요.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>목록에는 문제를 %1개까지 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>이 코드에는 Korvinel이 모르는 종류의 문제가 들어 있습니다.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>문제 코드나 코드가 든 링크를 붙여 넣거나 입력하세요.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>이 코드는 중간에 잘렸습니다: 전부 복사하세요.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>이 코드에 잘못된 곳이 있습니다: 글자와 숫자를 하나씩 확인하세요.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>이 코드는 더 새 버전의 Korvinel로 만든 것입니다. 이 Korvinel을 업데이트하거나, 선생님께 링크를 부탁하세요.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>이 코드의 문제를 열 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>이 코드의 %1번 문제를 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>%1번 문제: ‘보여 주기’를 눌러 정답을 보았습니다.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>%1번 문제: 막대 아래 숫자를 보았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>%1번 문제: %n번 만에 맞혔습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>페이지를 저장했습니다.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Korvinel 페이지를 읽지 못해서 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>그곳에 페이지를 저장하지 못했습니다. 다른 폴더나 이름을 고르세요.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>막대마다 수를 함께 쓰세요. 예: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>%1번 막대: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>예: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>맞았습니다! 이 문제에서는 %1번 막대만 맞으면 됩니다.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>수를 16진법으로 쓰기</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>&amp;6단계: 수를 16진법으로 쓰기</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>한국어는 왼쪽에서 오른쪽으로 씀</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>읽어 주기가 켜졌습니다.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>읽어 주기가 꺼졌습니다.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>화면 낭독기가 실행 중이어서 읽어 주기는 꺼진 채로 둡니다.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>이 컴퓨터에는 %1 음성이 없습니다.</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>읽기(&amp;U)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>다시(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>프로그램을 닫기 전의 작별 인사</translatorcomment>
        <translation>안녕히 가세요!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>화면 낭독기가 읽음: 이 막대의 윗알 2개 가운데 가름대에 붙은 개수. 숫자는 아라비아 숫자 그대로</translatorcomment>
        <translation>
            <numerusform>윗알 2개 중 %n개가 가름대에</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>화면 낭독기가 읽음: 이 막대의 아래알 5개 가운데 가름대에 붙은 개수</translatorcomment>
        <translation>
            <numerusform>아래알 5개 중 %n개가 가름대에</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>알 단추의 도움말(마우스를 올리면 나옴). %1은 5 또는 1, %2는 막대 번호</translatorcomment>
        <translation>오른쪽에서 %2번째 막대의 %1짜리 알 하나를 옮깁니다: 가름대 쪽으로, 그다음 제자리로</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>알 단추를 누른 뒤 읽는 문장: %1은 「가름대에 붙은 개수」 문장, %2는 막대 번호, %3은 그 막대 아래의 숫자</translatorcomment>
        <translation>%1, %2번 막대: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>16진법일 때 알 단추를 누름: %1은 그 문장, %2는 「10진법」</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>「정답 보기」를 누른 뒤 읽음</translatorcomment>
        <translation>막대 아래 숫자 보임</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>「정답 숨기기」를 누른 뒤 읽음</translatorcomment>
        <translation>막대 아래 숫자 숨김</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>진법을 바꾼 뒤 읽음: %1은 「10진법」 또는 「16진법」, %2는 칸의 수</translatorcomment>
        <translation>%1, 합계 %2</translation>
    </message>
</context>
</TS>
