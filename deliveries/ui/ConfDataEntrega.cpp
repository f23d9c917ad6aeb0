#include "ConfDataEntrega.h"

#include "deliveries/Entregas.h"
#include "products/Produto.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace entregas {

namespace {

constexpr int ColData = 0, ColQuantidade = 1, ColObservacao = 2;
const QString DataVazia = QStringLiteral("  /  /    ");

// The cells' editors: the date through its mask, and Enter ending the edit and moving on as the grid's own
// Enter does.
class DelegadoDatas : public QStyledItemDelegate
{
public:
    DelegadoDatas(QObject *pai, std::function<void()> enter)
        : QStyledItemDelegate(pai), m_enter(std::move(enter))
    {
    }

    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
        if (auto *linha = qobject_cast<QLineEdit *>(editor)) {
            if (indice.column() == ColData)
                linha->setInputMask(QStringLiteral("99/99/9999;_"));
            else if (indice.column() == ColObservacao)
                connect(linha, &QLineEdit::textEdited, linha, [linha](const QString &t) {
                    const int pos = linha->cursorPosition();
                    linha->setText(t.toUpper());
                    linha->setCursorPosition(pos);
                });
        }
        return editor;
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                auto *editor = qobject_cast<QWidget *>(objeto);
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                // After the editor is gone, so the grid's own Enter sees the committed cell.
                QMetaObject::invokeMethod(this, m_enter, Qt::QueuedConnection);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_enter;
};

// A date that cannot be completed reads as invalid.
QString completa(const QString &texto, const QDate &hoje)
{
    try {
        return shell::completaDataNaTela(texto, hoje);
    } catch (const std::exception &) {
        return {};
    }
}

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : DataVazia;
}

} // namespace

TFConfDataEntrega::TFConfDataEntrega(db::Conexao &conexao, QWidget *pai) : QDialog(pai), m_conexao(conexao)
{
    setWindowTitle(QStringLiteral("Redistribuição de entrega"));
    auto *raiz = new QVBoxLayout(this);
    auto *quadro = new QGroupBox(QStringLiteral("Orçamento"), this);
    auto *grade = new QGridLayout(quadro);
    const auto campo = [&](const QString &rotulo, const char *nome, int linha, int coluna, int span = 1) {
        auto *e = new QLineEdit(quadro);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(new QLabel(rotulo, quadro), linha, coluna);
        grade->addWidget(e, linha, coluna + 1, 1, span);
        return e;
    };
    CmpDocumento = campo(QStringLiteral("Documento"), "CmpDocumento", 0, 0);
    CmpCliente = campo(QStringLiteral("Cliente"), "CmpCliente", 0, 2);
    CmpCodProduto = campo(QStringLiteral("Produto"), "CmpCodProduto", 1, 0);
    CmpProduto = campo(QStringLiteral("Descrição"), "CmpProduto", 1, 2);
    CmpQuantidade = campo(QStringLiteral("Quantidade"), "CmpQuantidade", 2, 0);
    CmpTipoEntrega = campo(QStringLiteral("Tipo"), "CmpTipoEntrega", 2, 2);
    lblstatusdesc = new QLabel(quadro);
    lblstatusdesc->setObjectName(QStringLiteral("lblstatusdesc"));
    grade->addWidget(lblstatusdesc, 3, 0, 1, 4);
    raiz->addWidget(quadro);

    SgDatas = new QTableWidget(0, 3, this);
    SgDatas->setObjectName(QStringLiteral("SgDatas"));
    SgDatas->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Quantidade"), QStringLiteral("Observação")});
    SgDatas->verticalHeader()->hide();
    SgDatas->setColumnWidth(ColData, 100);
    SgDatas->setColumnWidth(ColQuantidade, 120);
    SgDatas->horizontalHeader()->setStretchLastSection(true);
    SgDatas->setSelectionMode(QAbstractItemView::SingleSelection);
    SgDatas->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    SgDatas->setItemDelegate(new DelegadoDatas(SgDatas, [this] { enterNaCelula(); }));
    SgDatas->installEventFilter(this);
    raiz->addWidget(SgDatas, 1);
    raiz->addWidget(new QLabel(QStringLiteral("Delete para apagar linhas inválidas"), this));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtOk->setAutoDefault(false);
    BtCancelar->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (BtOkClick())
            accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    // The grid keeps Enter and Delete: they move between its cells and remove lines.
    teclado->tecla(SgDatas, Qt::Key_Return, [this] { return enterNaCelula(); });
    teclado->executa(SgDatas, Qt::Key_Delete, [this] { excluiLinha(); });
    resize(640, 360);
}

TFConfDataEntrega::~TFConfDataEntrega() = default;

std::optional<std::vector<LinhaRedistribuida>>
TFConfDataEntrega::FRedistribui(const QString &documento, const QString &cliente, const QString &codProduto,
                                const QString &produto, const Decimal &quantidade, const QDate &,
                                const QString &tipoEntrega, const QString &filialRetirada,
                                const QString &descStatus)
{
    const auto p = produtos::FLeProduto(m_conexao, codProduto);
    const bool fracionado = p && p->fracionado.trimmed() == QLatin1String("S");
    CmpDocumento->setText(documento);
    CmpCliente->setText(cliente);
    CmpCodProduto->setText(codProduto);
    CmpProduto->setText(produto);
    CmpQuantidade->setText(quantidade.texto(fracionado ? 3 : 0, QLatin1Char(',')));
    CmpTipoEntrega->setText(tipoEntrega);
    lblstatusdesc->setText(descStatus);
    m_filialRetirada = filialRetirada;
    m_redistribuicao = std::make_unique<Redistribuicao>(quantidade, fracionado, tipoEntrega, hoje);
    mostraLinhas();
    SgDatas->setCurrentCell(0, ColData);
    SgDatas->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<LinhaRedistribuida> linhas;
    for (const LinhaData &l : m_redistribuicao->linhas)
        linhas.push_back({l.data, FQuantidadeDaGrade(l.quantidade, fracionado ? 3 : 0).value_or(Decimal()),
                          l.observacao, produto, codProduto, tipoEntrega, m_filialRetirada});
    return linhas;
}

void TFConfDataEntrega::mostraLinhas()
{
    const auto &linhas = m_redistribuicao->linhas;
    SgDatas->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const LinhaData &l = linhas[std::size_t(i)];
        SgDatas->setItem(i, ColData, new QTableWidgetItem(textoData(l.data)));
        SgDatas->setItem(i, ColQuantidade, new QTableWidgetItem(l.quantidade));
        SgDatas->setItem(i, ColObservacao, new QTableWidgetItem(l.observacao));
    }
}

void TFConfDataEntrega::leLinha(int linha)
{
    LinhaData &l = m_redistribuicao->linhas.at(std::size_t(linha));
    const auto celula = [&](int coluna) {
        const QTableWidgetItem *item = SgDatas->item(linha, coluna);
        return item ? item->text() : QString();
    };
    const QString data = celula(ColData);
    l.data = data.trimmed() == DataVazia.trimmed() || data.trimmed() == QLatin1String("/  /")
                 ? QDate()
                 : QDate::fromString(completa(data, hoje), QStringLiteral("dd/MM/yyyy"));
    l.quantidade = celula(ColQuantidade);
    l.observacao = celula(ColObservacao);
}

bool TFConfDataEntrega::enterNaCelula()
{
    const int linha = SgDatas->currentRow();
    const int coluna = SgDatas->currentColumn();
    if (linha < 0)
        return true;
    const auto recusa = [&](const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso) {
        shell::mostraMensagem(tipo, QStringLiteral("Atenção!"), texto);
        return true;
    };
    QTableWidgetItem *item = SgDatas->item(linha, coluna);
    const QString texto = item ? item->text() : QString();
    if (coluna == ColData) {
        const QString completada = completa(texto, hoje);
        const QDate d = QDate::fromString(completada, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return recusa(shell::kMsgDataInvalidaExclamacao);
        if (d < hoje)
            return recusa(QStringLiteral("A data da entrega deve igual ou maior que ") +
                              hoje.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'),
                          shell::TipoMensagem::Informacao);
        item->setText(completada);
    } else if (coluna == ColQuantidade) {
        QString formatada;
        const QString r = m_redistribuicao->FConfereQuantidade(texto, formatada);
        if (r == QStringLiteral("Produto não permite fracionamento"))
            return recusa(r, shell::TipoMensagem::Informacao);
        if (item)
            item->setText(formatada);
        else
            SgDatas->setItem(linha, coluna, new QTableWidgetItem(formatada));
        if (!r.isEmpty())
            return recusa(r);
    }
    leLinha(linha);
    if (coluna < ColObservacao) {
        SgDatas->setCurrentCell(linha, coluna + 1);
        return true;
    }
    if (linha + 1 < SgDatas->rowCount()) {
        SgDatas->setCurrentCell(linha + 1, ColData);
        return true;
    }
    const std::size_t antes = m_redistribuicao->linhas.size();
    const QString r = m_redistribuicao->FFechaLinha(linha);
    if (!r.isEmpty()) {
        SgDatas->setCurrentCell(linha, r.startsWith(QStringLiteral("Data")) ? ColData : ColQuantidade);
        return recusa(r);
    }
    if (m_redistribuicao->linhas.size() > antes) {
        mostraLinhas();
        SgDatas->setCurrentCell(int(antes), ColData);
    }
    return true;
}

void TFConfDataEntrega::excluiLinha()
{
    // Delete inside a cell being edited is the editor's.
    if (QWidget *foco = QApplication::focusWidget(); foco && foco != SgDatas && SgDatas->isAncestorOf(foco))
        return;
    auto &linhas = m_redistribuicao->linhas;
    const int linha = SgDatas->currentRow();
    if (linha < 0)
        return;
    const bool vazia =
        !linhas[0].data.isValid() && linhas[0].quantidade.isEmpty() && linhas[0].observacao.isEmpty();
    if (linhas.size() == 1 && vazia)
        return;
    if (!shell::confirma(QStringLiteral("Atenção!"), QStringLiteral("Confirma exclusão da linha?")))
        return;
    if (linhas.size() == 1)
        linhas[0] = LinhaData{};
    else
        linhas.erase(linhas.begin() + linha);
    mostraLinhas();
    SgDatas->setCurrentCell(std::min(linha, SgDatas->rowCount() - 1), ColData);
}

bool TFConfDataEntrega::BtOkClick()
{
    for (int i = 0; i < SgDatas->rowCount(); ++i)
        leLinha(i);
    const QString r = m_redistribuicao->FConfirma();
    mostraLinhas();
    if (r.isEmpty())
        return true;
    const bool informacao = r.startsWith(QStringLiteral("A data"));
    shell::mostraMensagem(informacao ? shell::TipoMensagem::Informacao : shell::TipoMensagem::Aviso,
                          QStringLiteral("Atenção!"), r);
    SgDatas->setFocus();
    return false;
}

} // namespace entregas
