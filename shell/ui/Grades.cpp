#include "Grades.h"

#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace shell {

namespace {

QString celula(const QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

} // namespace

LinhasGrade FLinhasGrade(const QTableWidget *grade)
{
    LinhasGrade linhas;
    for (int r = 0; r < grade->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < grade->columnCount(); ++c)
            l << celula(grade, r, c);
        linhas.push_back(l);
    }
    return linhas;
}

void PDefineLinhasGrade(QTableWidget *grade, const LinhasGrade &linhas, int numColunas)
{
    for (int r = 1; r < int(linhas.size()) && r < grade->rowCount(); ++r)
        for (int c = 0; c < numColunas && c < grade->columnCount(); ++c) {
            if (!grade->item(r, c))
                grade->setItem(r, c, new QTableWidgetItem);
            grade->item(r, c)->setText(linhas[std::size_t(r)].value(c));
        }
}

int FLocalizaLinhaGrid(const QTableWidget *grade, int coluna, int linhaIgnorada, const QString &texto)
{
    return FLocalizaLinhaGrid(FLinhasGrade(grade), coluna, linhaIgnorada, texto);
}

void POrdenaGrid(QTableWidget *grade, int colunaChave, int numColunas, int tipoChave)
{
    LinhasGrade l = FLinhasGrade(grade);
    POrdenaGrid(l, colunaChave, numColunas, tipoChave);
    PDefineLinhasGrade(grade, l, numColunas);
}

void PAjustaColunasData(QTableWidget *grade, const QList<int> &colunasData)
{
    const int largura = QFontMetrics(grade->font()).horizontalAdvance(QStringLiteral(" 99/99/9999 "));
    for (int c : colunasData)
        grade->setColumnWidth(c, largura);
}

QSize PMediaCaracteres(const QFont &fonte)
{
    QString letras;
    for (char c = 'A'; c <= 'Z'; ++c)
        letras += QLatin1Char(c);
    for (char c = 'a'; c <= 'z'; ++c)
        letras += QLatin1Char(c);
    const QFontMetrics m(fonte);
    return {m.horizontalAdvance(letras) / 52, m.height()};
}

bool FInputSenha(const QString &titulo, const QString &rotulo, QString &valor, QWidget *parent)
{
    QDialog d(parent);
    d.setWindowTitle(titulo);
    // Dialog units: a quarter of the average character width, an eighth of the text height.
    const QSize media = PMediaCaracteres(d.font());
    auto x = [&](int u) { return u * media.width() / 4; };
    auto y = [&](int u) { return u * media.height() / 8; };
    d.setFixedSize(x(180), y(63));
    auto *l = new QLabel(rotulo, &d);
    l->move(x(8), y(8));
    auto *e = new QLineEdit(&d);
    e->setObjectName(QStringLiteral("Senha"));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(255);
    e->setGeometry(x(8), y(19), x(164), e->sizeHint().height());
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        if (t != t.toUpper()) {
            const int p = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(p);
        }
    });
    e->setText(valor);
    e->selectAll();
    auto *ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setDefault(true);
    ok->setGeometry(x(38), y(41), x(50), y(14));
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), &d);
    cancelar->setGeometry(x(92), y(41), x(50), y(14));
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return false;
    valor = e->text();
    return true;
}

} // namespace shell

namespace shell {

void PPreencheGradePesquisa(QTableWidget *grade, const std::vector<ColunaPesquisa> &colunas,
                            const db::Resultado &linhas, int decimais)
{
    grade->setRowCount(linhas.quantidade());
    for (int r = 0; r < linhas.quantidade(); ++r)
        for (int c = 0; c < int(colunas.size()); ++c) {
            const db::Linha &l = linhas[r];
            QString texto;
            bool numero = false;
            if (l.temColuna(colunas[std::size_t(c)].campo)) {
                const db::Valor &v = l.valor(colunas[std::size_t(c)].campo);
                numero = std::holds_alternative<Decimal>(v) || std::holds_alternative<double>(v);
                texto =
                    numero ? FFormataValorPesquisa(db::paraDecimal(v), decimais) : db::paraTexto(v).trimmed();
            }
            auto *item = new QTableWidgetItem(texto);
            if (numero)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(r, c, item);
        }
}

} // namespace shell
