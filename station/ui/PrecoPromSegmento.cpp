#include "PrecoPromSegmento.h"
#include "GradeTexto.h"

#include "products/PesquisaProduto.h"
#include "products/ui/PesqProduto.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "station/CelulasProduto.h"
#include "station/MensagensPosto.h"
#include "station/PrecoPromSegmento.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

TFPrecoPromSegm::TFPrecoPromSegm(QWidget *parent) : TFrmCadastroBasico(&descricaoPrecosSegmento(), parent)
{
    MostraSegmento = new QLabel(areaCampos());
    MostraSegmento->setObjectName(QStringLiteral("MostraSegmento"));
    GridProd = new TGradeTexto(
        {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Preço Prom.")}, areaCampos());
    GridProd->setObjectName(QStringLiteral("GridProd"));
    GridProd->somenteLeitura = {1};
    GridProd->opcoes().colunaAposChave = 2;
    GridProd->setColumnWidth(0, 80);
    GridProd->setColumnWidth(1, 300);
    GridProd->setColumnWidth(2, 110);
    GridProd->horizontalHeader()->setStretchLastSection(true);
    // Every column whole and several rows in view, with room left for the buttons at 1366x768.
    GridProd->setMinimumSize(80 + 300 + 110 + 60, 220);
    GridProd->validaCelula = [this](int l, int c) { return FormataGrid(l, c); };
    GridProd->perguntaExclusao = [this](int l) {
        return QStringLiteral("Deseja excluir o produto ") + GridProd->celula(l, 0).trimmed() +
               QStringLiteral("?");
    };
    // The grid takes the height the base's closing stretch would have kept empty.
    auto *coluna = qobject_cast<QBoxLayout *>(areaCampos()->layout());
    if (coluna->count() > 0 && coluna->itemAt(coluna->count() - 1)->spacerItem())
        delete coluna->takeAt(coluna->count() - 1);
    coluna->addWidget(MostraSegmento);
    coluna->addWidget(GridProd, 1);
    // The base sized the window before the grid was added; the fields' size is asked anew.
    areaCampos()->updateGeometry();
    resize(sizeHint());
}

QString TFPrecoPromSegm::segmento() const
{
    const QString s = db::paraTexto(shell::valorBanco(CampoChave())).trimmed();
    return s.isEmpty() ? s : shell::FZeroEsquerda(s, 3);
}

bool TFPrecoPromSegm::FormataGrid(int linha, int coluna)
{
    if (!CnCorvane())
        return true;
    if (coluna == 0) {
        QString codigo = GridProd->celula(linha, 0).trimmed();
        if (codigo.isEmpty()) {
            if (botao(shell::Botao::Ok)->hasFocus()) {
                mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                               posto::kMsgCodigoProdutoEmBranco);
                return false;
            }
            const std::optional<produtos::ProdutoPesquisado> escolhido =
                produtos::FPesquisaProduto(this, CnCorvane());
            if (!escolhido) {
                GridProd->limpaLinha(linha);
                return false;
            }
            codigo = escolhido->codProd;
        }
        shell::LinhasGrade linhas = GridProd->linhas();
        const ProdutoDaCelula p = FProdutoDaCelula(*CnCorvane(), codigo, ListaProdutos::PrecoSegmento,
                                                   shell::globais().GrupoCombustivelEcf, linhas, linha + 1,
                                                   GridProd->celula(linha, 2));
        if (!shell::mostraRecusa(this, p)) {
            GridProd->limpaLinha(linha);
            return false;
        }
        GridProd->defineCelula(linha, 0, p.codigo);
        GridProd->defineCelula(linha, 1, p.descricao);
        if (p.preco)
            GridProd->defineCelula(linha, 2, *p.preco);
        return true;
    }
    if (coluna == 2) {
        const CelulaNumero c =
            FCelulaPreco(GridProd->celula(linha, 2), QStringLiteral("###,##0.000"), QStringLiteral("1,00"));
        GridProd->defineCelula(linha, 2, c.celula);
        if (!shell::mostraRecusa(this, c)) {
            GridProd->setCurrentCell(linha, 2);
            return false;
        }
    }
    return true;
}

void TFPrecoPromSegm::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente == this) {
        GridProd->limpa();
        MostraSegmento->clear();
    }
}

void TFPrecoPromSegm::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente == this)
        GridProd->setEnabled(habilita);
}

void TFPrecoPromSegm::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    if (!CnCorvane())
        return;
    const QString s = segmento();
    shell::LinhasGrade linhas{{}};
    for (const PrecoSegmento &p : FLePrecosSegmento(*CnCorvane(), s))
        linhas.push_back({p.codProd, p.descricao,
                          FCelulaPreco(p.preco.texto(3, QLatin1Char(',')), QStringLiteral("###,##0.000"),
                                       QStringLiteral("1,00"))
                              .celula});
    GridProd->defineLinhas(linhas);
    MostraSegmento->setText(shell::nomePorCodigo(*CnCorvane(), cadastros::pesquisaSegmentos(), s).trimmed());
}

bool TFPrecoPromSegm::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    if (!CnCorvane() || (Modo() != shell::ModoTela::Inclusao && Modo() != shell::ModoTela::Alteracao))
        return true;
    if (Modo() == shell::ModoTela::Inclusao) {
        QString codigo;
        if (const QString erro = FValidaSegmentoProm(*CnCorvane(), segmento(), Modo(), codigo);
            !erro.isEmpty()) {
            mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), erro);
            return false;
        }
    }
    if (GridProd->rowCount() == 1 && GridProd->celula(0, 0).trimmed().isEmpty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), posto::kMsgSemProdutoNaLista);
        GridProd->setFocus();
        GridProd->setCurrentCell(0, 0);
        return false;
    }
    // Every price is read again, rewritten and must be above 0.
    for (int l = 0; l < GridProd->rowCount(); ++l)
        if (!GridProd->celula(l, 0).trimmed().isEmpty() && !FormataGrid(l, 2))
            return false;
    return true;
}

void TFPrecoPromSegm::PGravaDados()
{
    if (!CnCorvane())
        return;
    std::vector<PrecoSegmento> precos;
    for (int l = 0; l < GridProd->rowCount(); ++l)
        if (!GridProd->celula(l, 0).trimmed().isEmpty())
            precos.push_back({GridProd->celula(l, 0).trimmed(), GridProd->celula(l, 1),
                              FValorCelula(GridProd->celula(l, 2))});
    PGravaPrecosSegmento(*CnCorvane(), segmento(), precos);
}

void TFPrecoPromSegm::PExcluiRegistroAtual()
{
    if (CnCorvane())
        PExcluiPrecosSegmento(*CnCorvane(), segmento());
}

void TFPrecoPromSegm::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    g->clear();
    g->setColumnCount(2);
    g->setHorizontalHeaderLabels({QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO")});
    const auto segs = CnCorvane() ? FSegmentosComPreco(*CnCorvane()) : std::vector<SegmentoComPreco>{};
    g->setRowCount(int(segs.size()));
    for (int i = 0; i < int(segs.size()); ++i) {
        auto *codigo = new QTableWidgetItem(segs[std::size_t(i)].codigo);
        codigo->setData(Qt::UserRole, QStringList{segs[std::size_t(i)].codigo, QString()});
        g->setItem(i, 0, codigo);
        g->setItem(i, 1, new QTableWidgetItem(segs[std::size_t(i)].descricao));
    }
    g->resizeColumnsToContents();
    if (!segs.empty())
        g->selectRow(0);
}

void TFPrecoPromSegm::vizinho(int passo)
{
    if (!CnCorvane())
        return;
    const auto segs = FSegmentosComPreco(*CnCorvane());
    if (segs.empty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), posto::kMsgSemPrecosPromocionais);
        return;
    }
    int i = 0;
    for (; i < int(segs.size()); ++i)
        if (segs[std::size_t(i)].codigo == segmento())
            break;
    int j = i + passo;
    if (j < 0 || j >= int(segs.size())) {
        QApplication::beep(); // round to the other end
        j = j < 0 ? int(segs.size()) - 1 : 0;
    }
    shell::defineValorBanco(CampoChave(), segs[std::size_t(j)].codigo);
    if (FLocalizaChave())
        PMostraDados();
}

void TFPrecoPromSegm::PProximoRegistro()
{
    vizinho(1);
}

void TFPrecoPromSegm::PRegistroAnterior()
{
    vizinho(-1);
}

void TFPrecoPromSegm::PImprimeLista(shell::PedidoLista &pedido)
{
    if (!CnCorvane())
        return;
    const shell::PedidoLista relatorio = FRelatorioPrecosSegmento(*CnCorvane(), shell::sessaoAtual());
    if (relatorio.linhas.empty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), posto::kMsgSemPrecosPromocionais);
        pedido.cancelado = true;
        return;
    }
    pedido = relatorio;
}

} // namespace posto
