#include "CamposFluxo.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/Resultado.h"
#include "shell/ui/Editores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace relatorios::fluxo {

void carregaListas(db::Conexao &cx, std::vector<ItemLista> &filiais, std::vector<ItemLista> &classes)
{
    for (const db::Linha &l : cx.consultar(
             QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY NOMEEMPRESA, CODEMPRESA")))
        filiais.push_back({l.texto(u"CODEMPRESA").trimmed(), l.texto(u"NOMEEMPRESA").trimmed()});
    for (const auto &[codigo, descricao] : cadastros::FClassesCliente(cx))
        classes.push_back({codigo, descricao});
    std::stable_sort(classes.begin(), classes.end(),
                     [](const ItemLista &a, const ItemLista &b) { return a.descricao < b.descricao; });
}

QLineEdit *campoCodigo(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    e->setFixedWidth(pai->fontMetrics().horizontalAdvance(QLatin1Char('W')) * (tamanho + 1) + 8);
    return e;
}

QComboBox *listaCodigos(QWidget *pai, const char *nome, const std::vector<ItemLista> &itens, bool codigoJunto)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const ItemLista &i : itens)
        c->addItem(codigoJunto ? i.descricao + QStringLiteral(" - ") + i.codigo : i.descricao, i.codigo);
    c->setCurrentIndex(-1);
    c->setMinimumWidth(200);
    c->view()->setMinimumWidth(230);
    return c;
}

void adicionaLinha(QGridLayout *grade, int linha, const QString &rotulo,
                   std::initializer_list<QWidget *> campos)
{
    if (!rotulo.isEmpty())
        grade->addWidget(new QLabel(rotulo, grade->parentWidget()), linha, 0);
    auto *h = new QHBoxLayout;
    for (QWidget *w : campos)
        h->addWidget(w);
    h->addStretch();
    grade->addLayout(h, linha, 1);
}

void mostraFilialUnica(const std::vector<ItemLista> &filiais, QLabel *nome,
                       std::initializer_list<QWidget *> faixa)
{
    if (filiais.size() != 1)
        return;
    for (QWidget *w : faixa)
        w->hide();
    nome->setText(filiais.front().descricao);
    nome->show();
}

Campos criaCampos(QWidget *corpo, QGridLayout *grade, const std::vector<ItemLista> &filiais,
                  const std::vector<ItemLista> &classes)
{
    Campos c;
    c.codEmpresa1 = campoCodigo(corpo, "CodEmpresa1", 2);
    c.mostraEmpresa1 = listaCodigos(corpo, "MostraEmpresa1", filiais, true);
    auto *rotuloA = new QLabel(QStringLiteral(" a "), corpo);
    c.codEmpresa2 = campoCodigo(corpo, "CodEmpresa2", 2);
    c.mostraEmpresa2 = listaCodigos(corpo, "MostraEmpresa2", filiais, true);
    c.editMatriz = new QLabel(corpo);
    c.editMatriz->setObjectName(QStringLiteral("EditMatriz"));
    c.editMatriz->hide();
    c.codClasCli = campoCodigo(corpo, "CodClasCli", 3);
    c.mostraStatus = listaCodigos(corpo, "MostraStatus", classes, false);
    c.dataIni = new shell::EditorData(corpo);
    c.dataIni->setObjectName(QStringLiteral("DataIni"));
    c.dataFim = new shell::EditorData(corpo);
    c.dataFim->setObjectName(QStringLiteral("DataFim"));
    for (shell::EditorData *d : {c.dataIni, c.dataFim})
        d->setFixedWidth(corpo->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    adicionaLinha(grade, 0, QStringLiteral("Empresa"),
                  {c.codEmpresa1, c.mostraEmpresa1, c.editMatriz, rotuloA, c.codEmpresa2, c.mostraEmpresa2});
    adicionaLinha(grade, 1, QStringLiteral("Status"), {c.codClasCli, c.mostraStatus});
    adicionaLinha(grade, 2, QStringLiteral("Período"),
                  {c.dataIni, new QLabel(QStringLiteral(" a "), corpo), c.dataFim});
    mostraFilialUnica(filiais, c.editMatriz,
                      {c.codEmpresa1, c.codEmpresa2, c.mostraEmpresa1, c.mostraEmpresa2, rotuloA});
    for (auto [l, campo] :
         {std::pair{c.mostraEmpresa1, c.codEmpresa1}, std::pair{c.mostraEmpresa2, c.codEmpresa2},
          std::pair{c.mostraStatus, c.codClasCli}})
        QObject::connect(l, qOverload<int>(&QComboBox::activated), l,
                         [l, campo](int i) { campo->setText(l->itemData(i).toString()); });
    return c;
}

bool listasFiliaisAbertas(db::Conexao &cx)
{
    const db::Resultado abrir = cx.consultar(QStringLiteral("SELECT FIRST 1 ABRIRCOMBOFILIAIS FROM PARACAD"));
    return !abrir.vazio() && abrir[0].texto(u"ABRIRCOMBOFILIAIS").trimmed() == u"S";
}

void mostraChave(QComboBox *lista, const QString &codigo)
{
    lista->setCurrentIndex(lista->findData(codigo.trimmed()));
}

void abreListaVazia(QObject *objeto, QEvent *evento, bool porEnter,
                    std::initializer_list<std::pair<QComboBox *, QLineEdit *>> listas)
{
    if (evento->type() != QEvent::FocusIn || !porEnter ||
        static_cast<QFocusEvent *>(evento)->reason() == Qt::PopupFocusReason)
        return;
    for (auto [l, campo] : listas)
        if (objeto == l && campo->text().trimmed().isEmpty() && l->count() > 0) {
            QTimer::singleShot(0, l, [l] {
                if (l->hasFocus()) {
                    l->setCurrentIndex(0);
                    l->showPopup();
                }
            });
            break;
        }
}

} // namespace relatorios::fluxo
