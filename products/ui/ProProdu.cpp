#include "products/ui/ProProdu.h"

#include "printing/ui/RelatoriosTexto.h"
#include "products/MensagensProdutos.h"
#include "products/ui/PesqProduto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ConfigVendas.h"
#include "shell/ui/MostraRecusa.h"
#include "suppliers/MensagensFornecedores.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

namespace {

void maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int p = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(p);
    });
}

} // namespace

TFProProdu::TFProProdu(int tag, QWidget *parent) : shell::TFrmChildBasico(parent), Tag(tag)
{
    setObjectName(QStringLiteral("FProProdu"));
    setWindowTitle(QStringLiteral("Seleção de Produtos"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_selecao = new QGroupBox(QStringLiteral("Seleção"), this);
    auto *g = new QGridLayout(m_selecao);
    int linha = 0;
    auto poe = [&](const QString &rotulo, QWidget *w, QLabel *desc = nullptr) {
        g->addWidget(new QLabel(rotulo, m_selecao), linha, 0);
        g->addWidget(w, linha, 1);
        if (desc)
            g->addWidget(desc, linha, 2);
        ++linha;
    };
    auto edita = [&](const QString &rotulo, const char *nome, int largura, bool comDescricao) {
        auto *e = new QLineEdit(m_selecao);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(largura);
        e->setMaximumWidth(std::max(60, largura * 11));
        maiusculas(e);
        QLabel *d = nullptr;
        if (comDescricao) {
            d = new QLabel(m_selecao);
            d->setMinimumWidth(260);
            m_descricoes[e] = d;
        }
        poe(rotulo, e, d);
        return e;
    };
    ProdutoInic = edita(QStringLiteral("Produto Inicial"), "ProdutoInic", 50, true);
    ProdutoFim = edita(QStringLiteral("Produto Final"), "ProdutoFim", 50, true);
    ProdutoInic->setMaximumWidth(200);
    ProdutoFim->setMaximumWidth(200);
    PrincFornec = edita(QStringLiteral("Princ Fornecedor"), "PrincFornec", 6, true);
    TipoProd = new QLineEdit(m_selecao);
    TipoProd->setObjectName(QStringLiteral("TipoProd"));
    TipoProd->setMaxLength(1);
    TipoProd->setMaximumWidth(40);
    ListaTipo = new QComboBox(m_selecao);
    ListaTipo->addItems({QString(), QStringLiteral("<T>erceiros"), QStringLiteral("<P>rópria"),
                         QStringLiteral("<I>mportado"), QStringLiteral("<S>erviço")});
    {
        auto *h = new QHBoxLayout;
        h->addWidget(TipoProd);
        h->addWidget(ListaTipo);
        h->addStretch();
        g->addWidget(new QLabel(QStringLiteral("Tipo"), m_selecao), linha, 0);
        g->addLayout(h, linha, 1, 1, 2);
        ++linha;
    }
    connect(TipoProd, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString u = t.toUpper();
        if (!u.isEmpty() && !QStringLiteral("TPIS").contains(u)) {
            TipoProd->clear();
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                                  QStringLiteral("Tipo de produto inválido!"));
            return;
        }
        TipoProd->setText(u);
        ListaTipo->setCurrentIndex(u.isEmpty() ? 0 : int(QStringLiteral("TPIS").indexOf(u)) + 1);
    });
    connect(ListaTipo, &QComboBox::activated, this, [this](int i) {
        TipoProd->setText(i <= 0 ? QString() : QString(QStringLiteral("TPIS").at(i - 1)));
    });
    MostraBloqueado = new QComboBox(m_selecao);
    MostraBloqueado->addItems({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")});
    poe(QStringLiteral("Bloqueado"), MostraBloqueado);
    Grupo = edita(QStringLiteral("Grupo"), "Grupo", 3, true);
    SubGrupo = edita(QStringLiteral("SubGrupo"), "SubGrupo", 3, true);
    SubGrupo->setEnabled(false);
    connect(Grupo, &QLineEdit::textChanged, this, [this](const QString &t) {
        SubGrupo->setEnabled(!t.trimmed().isEmpty());
        if (t.trimmed().isEmpty())
            SubGrupo->clear();
    });
    CodFabric = edita(QStringLiteral("Fabricante:"), "CodFabric", 5, true);
    UnidEnt = edita(QStringLiteral("Unid Entrada"), "UnidEnt", 6, false);
    UnidSaida = edita(QStringLiteral("Unid Saída:"), "UnidSaida", 6, false);
    Embalagem = edita(QStringLiteral("Embalagem"), "Embalagem", 20, false);
    CodLocal = edita(QStringLiteral("Localização"), "CodLocal", 8, true);
    CodClassFiscal = edita(QStringLiteral("Classificação Fiscal"), "CodClassFiscal", 3, true);
    Desativados = new QComboBox(m_selecao);
    Desativados->addItems(
        {QStringLiteral("Somente Ativos"), QStringLiteral("Somente Desativos"), QStringLiteral("Todos")});
    poe(QStringLiteral("Desativados"), Desativados);
    edtIni = new QLineEdit(m_selecao);
    edtIni->setObjectName(QStringLiteral("edtIni"));
    edtFim = new QLineEdit(m_selecao);
    edtFim->setObjectName(QStringLiteral("edtFim"));
    for (QLineEdit *d : {edtIni, edtFim}) {
        d->setMaxLength(10);
        d->setMaximumWidth(100);
        d->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    }
    RbAlterado = new QCheckBox(QStringLiteral("Somente os alterados no período"), m_selecao);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(edtIni);
        h->addWidget(new QLabel(QStringLiteral("a"), m_selecao));
        h->addWidget(edtFim);
        h->addWidget(RbAlterado);
        h->addStretch();
        g->addWidget(new QLabel(QStringLiteral("Período data Cadastro"), m_selecao), linha, 0);
        g->addLayout(h, linha, 1, 1, 2);
        ++linha;
    }
    connect(RbAlterado, &QCheckBox::clicked, this, [](bool marcado) {
        if (marcado)
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                                  QStringLiteral("Essa opção ira buscar somente os produtos alterados!"));
    });

    auto *gbOrdem = new QGroupBox(QStringLiteral("&Pesquisa"), this);
    m_ordem = gbOrdem;
    auto *lo = new QVBoxLayout(gbOrdem);
    Ordem = new QButtonGroup(this);
    auto *alfa = new QRadioButton(QStringLiteral("&Alfabética"), gbOrdem);
    auto *num = new QRadioButton(QStringLiteral("&Numérica"), gbOrdem);
    Ordem->addButton(alfa, 0);
    Ordem->addButton(num, 1);
    num->setChecked(true);
    lo->addWidget(alfa);
    lo->addWidget(num);
    connect(Ordem, &QButtonGroup::idClicked, this, [this] {
        ProdutoInic->clear();
        ProdutoFim->clear();
        m_descricoes[ProdutoInic]->clear();
        m_descricoes[ProdutoFim]->clear();
    });
    m_grupoOrdemRel = new QGroupBox(QStringLiteral("Ordenado por:"), this);
    auto *lr = new QVBoxLayout(m_grupoOrdemRel);
    OrdemRel = new QButtonGroup(this);
    const char *const ordens[] = {"&Cód. Produto", "&Desc. Produto", "R&eferência", "&Ref.Fabricante"};
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(ordens[i]), m_grupoOrdemRel);
        OrdemRel->addButton(r, i);
        lr->addWidget(r);
    }
    OrdemRel->button(0)->setChecked(true);

    Resultado = new QTableWidget(this);
    Resultado->setObjectName(QStringLiteral("Resultado"));
    Resultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Resultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    Resultado->verticalHeader()->setDefaultSectionSize(Resultado->fontMetrics().height() + 6);
    Resultado->hide();

    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtConfig = new QPushButton(QStringLiteral("Confi&gurar"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
    auto *lado = new QVBoxLayout;
    lado->addWidget(gbOrdem);
    lado->addWidget(m_grupoOrdemRel);
    lado->addStretch();
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(m_selecao, 1);
    corpo->addLayout(lado);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtOk, BtConfig, BtLimpar, BtVoltar})
        botoes->addWidget(b);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(corpo);
    raiz->addWidget(Resultado, 1);
    raiz->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtConfig, &QPushButton::clicked, this, [this] { BtConfigClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        PCamposLimpa();
        ProdutoInic->setFocus();
    });
    connect(BtVoltar, &QPushButton::clicked, this, [this] {
        const bool mostrando = Resultado->isVisible();
        PCamposLimpa();
        if (!mostrando)
            fecha();
    });

    // The checks Enter runs on leaving a field.
    auto produto = [this](QLineEdit *e) {
        return [this, e] {
            QLabel *d = m_descricoes[e];
            if (e->text().trimmed().isEmpty()) {
                if (const std::optional<ProdutoPesquisado> escolhido =
                        FPesquisaProduto(window(), CnCorvane())) {
                    e->setText(Ordem->checkedId() == 1 ? escolhido->codProd : escolhido->descricao);
                    d->setText(escolhido->descricao);
                }
                return true;
            }
            if (Ordem->checkedId() == 1) {
                e->setText(shell::FZeroEsquerda(e->text().trimmed(), 6));
                const auto desc = FDescricaoProduto(*CnCorvane(), e->text());
                if (!desc)
                    return recusa(e, shell::kMsgProdutoNaoCadastrado, d);
                d->setText(*desc);
            }
            const bool invertida =
                e == ProdutoFim &&
                (Ordem->checkedId() == 1
                     ? !ProdutoInic->text().trimmed().isEmpty() && ProdutoFim->text() < ProdutoInic->text()
                     : FFinalAntesDoInicial(*CnCorvane(), ProdutoInic->text(), ProdutoFim->text()));
            if (invertida)
                return recusa(e, QStringLiteral("Produto final não pode ser menor que o inicial!"), d);
            return true;
        };
    };
    m_verificacoes[ProdutoInic] = produto(ProdutoInic);
    m_verificacoes[ProdutoFim] = produto(ProdutoFim);
    auto codigo = [this](QLineEdit *e, int largura, auto busca, const QString &mensagem) {
        return [this, e, largura, busca, mensagem] {
            QLabel *d = m_descricoes[e];
            if (e->text().trimmed().isEmpty()) {
                if (d)
                    d->clear();
                return true;
            }
            if (largura > 0)
                e->setText(shell::FZeroEsquerda(e->text().trimmed(), largura));
            const std::optional<QString> desc = busca(e->text());
            if (!desc)
                return recusa(e, mensagem, d);
            if (d)
                d->setText(*desc);
            return true;
        };
    };
    m_verificacoes[PrincFornec] = codigo(
        PrincFornec, 6, [this](const QString &c) { return FDescricaoFornecedor(*CnCorvane(), c); },
        fornecedores::kMsgFornecedorNaoCadastrado);
    m_verificacoes[Grupo] = codigo(
        Grupo, 3, [this](const QString &c) { return FDescricaoGrupo(*CnCorvane(), c); },
        produtos::kMsgGrupoNaoCadastrado);
    m_verificacoes[SubGrupo] = codigo(
        SubGrupo, 3, [this](const QString &c) { return FDescricaoSubgrupo(*CnCorvane(), Grupo->text(), c); },
        produtos::kMsgSubgrupoNaoCadastrado);
    m_verificacoes[CodFabric] = codigo(
        CodFabric, 5, [this](const QString &c) { return FDescricaoFabricante(*CnCorvane(), c); },
        produtos::kMsgFabricanteNaoCadastrado);
    m_verificacoes[CodLocal] =
        [this, busca = codigo(
                   CodLocal, 0, [this](const QString &c) { return FDescricaoLocal(*CnCorvane(), c); },
                   "Localização não cadastrada!")] { return !FTemLocais(*CnCorvane()) || busca(); };
    m_verificacoes[CodClassFiscal] = [this] {
        bool inteiro = false;
        CodClassFiscal->text().trimmed().toInt(&inteiro);
        const QString c = inteiro ? shell::FZeroEsquerda(CodClassFiscal->text().trimmed(), 3)
                                  : CodClassFiscal->text().trimmed();
        if (c.isEmpty()) {
            m_descricoes[CodClassFiscal]->clear();
            return true;
        }
        CodClassFiscal->setText(c);
        const auto desc = FDescricaoClasseFiscal(*CnCorvane(), c);
        if (!desc)
            return recusa(CodClassFiscal, QStringLiteral("Classificação fiscal não cadastrada!"),
                          m_descricoes[CodClassFiscal]);
        m_descricoes[CodClassFiscal]->setText(*desc);
        return true;
    };
    auto data = [this](QLineEdit *e, bool inicial) {
        return [this, e, inicial] {
            QLineEdit *outra = inicial ? edtFim : edtIni;
            const QDate o = outra->text().trimmed().isEmpty()
                                ? QDate()
                                : QDate::fromString(outra->text(), QStringLiteral("dd/MM/yyyy"));
            const DataSelecao d = FValidaDataSelecao(e->text(), inicial, o, shell::sessaoAtual().AnoBase);
            if (!shell::mostraRecusa(this, d.recusa))
                return false;
            e->setText(d.texto);
            return true;
        };
    };
    m_verificacoes[edtIni] = data(edtIni, true);
    m_verificacoes[edtFim] = data(edtFim, false);

    PCamposLimpa();
    resize(820, 560);
}

shell::TListagemConfigurada &TFProProdu::colunas()
{
    // Read on first use: the connection is the form's own once it is shown.
    if (!m_colunas)
        m_colunas = std::make_unique<shell::TListagemConfigurada>(
            *CnCorvane(), QString::fromLatin1(NomeFormSelecaoProdutos));
    return *m_colunas;
}

bool TFProProdu::recusa(QLineEdit *campo, const QString &mensagem, QLabel *descricao)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), mensagem);
    campo->clear();
    if (descricao)
        descricao->clear();
    campo->setFocus();
    return false;
}

bool TFProProdu::confere(QWidget *campo)
{
    auto v = m_verificacoes.find(campo);
    return v == m_verificacoes.end() || v->second();
}

bool TFProProdu::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == TipoProd && TipoProd->text().isEmpty()) {
        // Entering the type with Enter and nothing typed offers "<T>erceiros".
        TipoProd->setText(QStringLiteral("T"));
        ListaTipo->setCurrentIndex(1);
    }
    if (!confere(foco))
        return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFProProdu::FTeclaEsc(int &tecla)
{
    if (Resultado->isVisible()) {
        PCamposLimpa();
        return true;
    }
    if (m_listando)
        return true;
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

void TFProProdu::mostraResultado(bool mostra)
{
    Resultado->setVisible(mostra);
    m_selecao->setVisible(!mostra);
    m_ordem->setVisible(!mostra);
    m_grupoOrdemRel->setVisible(!mostra);
    BtOk->setEnabled(!mostra);
    const QString u = shell::globais().UsuarioAtual.trimmed().toUpper();
    BtConfig->setEnabled(!mostra && (u == QLatin1String("ADMIN") || u == QLatin1String("MESTRE")));
}

void TFProProdu::PCamposLimpa()
{
    for (QLineEdit *e : {ProdutoInic, ProdutoFim, PrincFornec, TipoProd, Grupo, SubGrupo, CodFabric, UnidEnt,
                         UnidSaida, Embalagem, CodLocal, CodClassFiscal, edtIni, edtFim})
        e->clear();
    for (auto &[w, d] : m_descricoes)
        d->clear();
    MostraBloqueado->setCurrentIndex(0);
    ListaTipo->setCurrentIndex(0);
    Desativados->setCurrentIndex(0);
    Resultado->setRowCount(0);
    mostraResultado(false);
    m_listando = false;
    m_ordem->setFocus();
}

FiltroSelecaoProdutos TFProProdu::filtro() const
{
    FiltroSelecaoProdutos f;
    f.alfabetica = Ordem->checkedId() == 0;
    f.produtoInicial = ProdutoInic->text();
    f.produtoFinal = ProdutoFim->text();
    f.fornecedor = PrincFornec->text();
    f.tipo = TipoProd->text();
    f.bloqueado = MostraBloqueado->currentIndex();
    f.grupo = Grupo->text();
    f.subgrupo = SubGrupo->text();
    f.fabricante = CodFabric->text();
    f.unidadeEntrada = UnidEnt->text();
    f.unidadeSaida = UnidSaida->text();
    f.embalagem = Embalagem->text();
    f.local = CodLocal->text();
    f.classeFiscal = CodClassFiscal->text();
    f.desativados = Desativados->currentIndex();
    f.dataInicial = QDate::fromString(edtIni->text(), QStringLiteral("dd/MM/yyyy"));
    f.dataFinal = QDate::fromString(edtFim->text(), QStringLiteral("dd/MM/yyyy"));
    f.somenteAlterados = RbAlterado->isChecked();
    f.ordem = std::max(0, OrdemRel->checkedId());
    return f;
}

void TFProProdu::BtOkClick()
{
    m_listando = true;
    if (!confere(edtIni) || !confere(edtFim))
        return;
    QString legenda;
    const ConsultaMontada consulta = PMontaSql(filtro(), &legenda);
    try {
        if (consulta.executaPagina(*CnCorvane(), 1, 1).vazio()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                                  QStringLiteral("Não foram encontrados dados para este relatório!"));
            PCamposLimpa();
            return;
        }
        m_listagem =
            PMontaGrid(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, colunas(), m_configurou, consulta);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        m_listando = false;
        return;
    }
    if (Tag == 1) {
        const ListagemProdutos &l = m_listagem;
        Resultado->clear();
        Resultado->setColumnCount(int(l.colunas.titulos.size()));
        Resultado->setHorizontalHeaderLabels(l.colunas.titulos);
        Resultado->setRowCount(int(l.linhas.size()) + (l.temTotal ? 1 : 0));
        for (int i = 0; i < int(l.linhas.size()); ++i)
            for (int c = 0; c < l.linhas[std::size_t(i)].size(); ++c) {
                auto *item = new QTableWidgetItem(l.linhas[std::size_t(i)][c]);
                if (!l.colunas.atributos[std::size_t(c)].value(8).isEmpty())
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Resultado->setItem(i, c, item);
            }
        if (l.temTotal)
            for (int c = 0; c < l.colunas.totais.size(); ++c) {
                auto *item = new QTableWidgetItem(l.colunas.totais[c]);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Resultado->setItem(int(l.linhas.size()), c, item);
            }
        for (int c = 0; c < int(l.colunas.larguras.size()); ++c)
            Resultado->setColumnWidth(c, std::max(60, l.colunas.larguras[std::size_t(c)]));
        mostraResultado(true);
        Resultado->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        impressao::FExecutaRelatorioTexto(
            objectName(),
            [&](impressao::TPrintFast &pf) {
                PPreparaCabecalho(pf, shell::sessaoAtual(), m_listagem, legenda);
            },
            [&](impressao::TPrintFast &pf) { PImprime(pf, m_listagem); });
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    PCamposLimpa();
    RbAlterado->setChecked(false);
    ProdutoInic->setFocus();
}

void TFProProdu::BtConfigClick()
{
    colunas().PCarregaOrdemPadrao();
    m_configurou = true;
    shell::TFConfigVendas dlg(colunas(), this);
    dlg.exec();
    m_ordem->setFocus();
}

TFProProdu *abreSelecaoProdutos(int tag)
{
    // One selection window at a time.
    static QPointer<TFProProdu> aberta;
    if (!aberta) {
        aberta = new TFProProdu(tag);
        aberta->mostra();
    }
    aberta->Tag = tag;
    return aberta;
}

} // namespace produtos
