#include "ContratosCombustivel.h"
#include "GradeTexto.h"

#include "products/PesquisaProduto.h"
#include "products/ui/PesqProduto.h"
#include "registers/AcessoCadastros.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "security/ui/DigitaData.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "station/CelulasProduto.h"
#include "station/MensagensPosto.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

void informa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

// Once no message or dialog is open any more: one still open would take the focus back.
void focaQuandoLivre(QWidget *w)
{
    QTimer::singleShot(0, w, [w] {
        if (QApplication::activeModalWidget())
            focaQuandoLivre(w);
        else if (w->isEnabled() && w->isVisible())
            w->setFocus();
    });
}

QString texto3(const Decimal &d)
{
    return FCelulaMaximo(d.texto(3, QLatin1Char(',')), ListaProdutos::PrecoCliente, true).celula;
}

} // namespace

TFAutAbast::TFAutAbast(QWidget *parent) : TFrmCadastroBasico(&descricaoContratos(), parent)
{
    MostraCliente = new QLabel(areaCampos());
    MostraCliente->setObjectName(QStringLiteral("MostraCliente"));
    areaCampos()->layout()->addWidget(MostraCliente);
    // The weekday is chosen among radio buttons; its integer editor stays hidden behind them.
    RGDiaSemanal = new QGroupBox(QStringLiteral("Dia fixo Semanal"), areaCampos());
    RGDiaSemanal->setObjectName(QStringLiteral("RGDiaSemanal"));
    DiasSemana = new QButtonGroup(RGDiaSemanal);
    auto *dias = new QHBoxLayout(RGDiaSemanal);
    const QStringList nomesDias{QStringLiteral("Domingo"),      QStringLiteral("Segunda-Feira"),
                                QStringLiteral("Terça-Feira"),  QStringLiteral("Quarta-Feira"),
                                QStringLiteral("Quinta-Feira"), QStringLiteral("Sexta-Feira"),
                                QStringLiteral("Sábado")};
    for (int i = 0; i < nomesDias.size(); ++i) {
        auto *b = new QRadioButton(nomesDias[i], RGDiaSemanal);
        DiasSemana->addButton(b, i + 1);
        dias->addWidget(b);
    }
    dias->addStretch();
    areaCampos()->layout()->addWidget(RGDiaSemanal);
    NotaDia31 = new QLabel(QStringLiteral("Caso digite 31 no dia de vencimento, o sistema assumirá o último "
                                          "dia do mês para os meses com menos de 31 dias."),
                           areaCampos());
    NotaDia31->setObjectName(QStringLiteral("NotaDia31"));
    areaCampos()->layout()->addWidget(NotaDia31);
    connect(DiasSemana, &QButtonGroup::idClicked, this, [this](int id) {
        if (QWidget *e = editor(QStringLiteral("DIASEMANAL")))
            shell::defineValorBanco(e, std::int64_t(id));
    });
    if (auto *tipo = qobject_cast<QComboBox *>(editor(QStringLiteral("TIPOPAGTO"))))
        connect(tipo, &QComboBox::currentIndexChanged, this, [this] { mostraPadraoPagamento(); });
    if (auto *dia = qobject_cast<QLineEdit *>(editor(QStringLiteral("DIASEMANAL"))))
        connect(dia, &QLineEdit::textChanged, this, [this] { mostraDiaSemanal(); });
    // The term is typed or picked from the terms by description.
    if (auto *prazo = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODPRAZO")))) {
        MostraPrazo = shell::FListaNoEditorPesquisa(
            prazo,
            [this] {
                if (focusWidget() == MostraPrazo)
                    focusNextChild();
            },
            true);
        MostraPrazo->setObjectName(QStringLiteral("MostraPrazo"));
    }
    mostraComRotulo(editor(QStringLiteral("DIASEMANAL")), false);
    mostraPadraoPagamento();
    Listas = new QTabWidget(areaCampos());
    Listas->setObjectName(QStringLiteral("Listas"));
    GridPlacas = new TGradeTexto({QStringLiteral("Placa"), QStringLiteral("Veículo")}, Listas);
    GridPlacas->setObjectName(QStringLiteral("GridPlacas"));
    GridPlacas->validaCelula = [this](int l, int c) { return FormataGrid(l, c); };
    GridPlacas->perguntaExclusao = [this](int l) {
        return QStringLiteral("Deseja excluir a placa ") + GridPlacas->celula(l, 0).trimmed() +
               QStringLiteral("?");
    };
    GridProd =
        new TGradeTexto({QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Preço Prom."),
                         QStringLiteral("Qtd. Máxima"), QStringLiteral("Vlr. Máximo")},
                        Listas);
    GridProd->setObjectName(QStringLiteral("GridProd"));
    GridProdLib = new TGradeTexto({QStringLiteral("Código"), QStringLiteral("Produto"),
                                   QStringLiteral("Qtd. Máxima"), QStringLiteral("Vlr. Máximo")},
                                  Listas);
    GridProdLib->setObjectName(QStringLiteral("GridProdLib"));
    for (TGradeTexto *g : {GridProd, GridProdLib}) {
        g->somenteLeitura = {1};
        g->opcoes().colunaAposChave = 2;
        g->setColumnWidth(0, 70);
        g->setColumnWidth(1, 260);
        g->perguntaExclusao = [g](int l) {
            return QStringLiteral("Deseja excluir o produto ") + g->celula(l, 0).trimmed() +
                   QStringLiteral("?");
        };
    }
    GridPlacas->setColumnWidth(0, 100);
    GridProd->validaCelula = [this](int l, int c) { return FormataGridProd(l, c); };
    GridProdLib->validaCelula = [this](int l, int c) { return FormataGridProdLib(l, c); };
    Listas->addTab(GridPlacas, QStringLiteral("Veículos"));
    Listas->addTab(GridProd, QStringLiteral("Preços Promocionais para Combustíveis"));
    auto *lib = new QWidget(Listas);
    auto *colunaLib = new QVBoxLayout(lib);
    colunaLib->setContentsMargins(0, 0, 0, 0);
    colunaLib->addWidget(GridProdLib);
    colunaLib->addWidget(new QLabel(
        QStringLiteral(
            "Atenção: Deixe em branco para autorizar venda de todos os produtos para este cliente!"),
        lib));
    Listas->addTab(lib, QStringLiteral("Produtos Autorizados"));
    Listas->setMinimumHeight(170);
    areaCampos()->layout()->addWidget(Listas);

    BtCliEmiteCF = new QPushButton(QStringLiteral("Clientes C&F"), this);
    BtCliEmiteCF->setObjectName(QStringLiteral("BtCliEmiteCF"));
    BtCliEmiteCF->setFixedSize(96, 25);
    connect(BtCliEmiteCF, &QPushButton::clicked, this, [this] {
        if (!CnCorvane())
            return;
        TFConsClieEmiteCF consulta(*CnCorvane(), this);
        consulta.exec();
    });
    if (auto *l = qobject_cast<QBoxLayout *>(layout()))
        l->insertWidget(l->count() - 1, BtCliEmiteCF, 0, Qt::AlignLeft);
    // Pesquisa asks its period before the list is shown.
    QPushButton *pesquisa = botao(shell::Botao::Pesquisa);
    disconnect(pesquisa, &QPushButton::clicked, this, nullptr);
    connect(pesquisa, &QPushButton::clicked, this, [this] {
        if (pedePeriodoDaPesquisa())
            executa([this] { maquina().clica(shell::Botao::Pesquisa); });
    });
}

bool TFAutAbast::pedePeriodoDaPesquisa()
{
    if (!CnCorvane())
        return false;
    const bool pedido = seguranca::FPedePeriodo(this);
    window()->activateWindow(); // the keys go to the screen again once the prompt closes
    if (!pedido)
        return false;
    m_listados = FListaContratos(*CnCorvane(), shell::textoParaData(seguranca::PeriodoInicial()),
                                 shell::textoParaData(seguranca::PeriodoFinal()));
    if (!m_listados.empty())
        return true;
    mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                   QStringLiteral("Não há nenhum cliente autorizado!"));
    return false;
}

bool TFAutAbast::FTeclaF8(int &tecla)
{
    // Only while Pesquisa is enabled, as the other function keys.
    if (!botao(shell::Botao::Pesquisa)->isEnabled() || !pedePeriodoDaPesquisa())
        return true;
    return TFrmCadastroBasico::FTeclaF8(tecla);
}

void TFAutAbast::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    g->clear();
    g->setColumnCount(3);
    g->setHorizontalHeaderLabels(
        {QStringLiteral("CÓDIGO"), QStringLiteral("CLIENTE"), QStringLiteral("DATA AUT.")});
    g->setRowCount(int(m_listados.size()));
    for (int i = 0; i < int(m_listados.size()); ++i) {
        const ContratoListado &c = m_listados[std::size_t(i)];
        auto *codigo = new QTableWidgetItem(c.codCliente);
        codigo->setData(Qt::UserRole, QStringList{c.codCliente, QString()});
        g->setItem(i, 0, codigo);
        g->setItem(i, 1, new QTableWidgetItem(c.nome));
        g->setItem(i, 2, new QTableWidgetItem(c.dataAut.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    g->resizeColumnsToContents();
    if (!m_listados.empty())
        g->selectRow(0);
    m_navegaListados = true;
}

QStringList TFAutAbast::FChavesNavegacao(QChar separador)
{
    const QStringList todas = TFrmCadastroBasico::FChavesNavegacao(separador);
    if (!m_navegaListados)
        return todas;
    // In the list's order, without the contracts deleted since.
    QStringList chaves;
    for (const ContratoListado &c : m_listados)
        if (const QString k = separador + c.codCliente; todas.contains(k))
            chaves << k;
    return chaves;
}

bool TFAutAbast::FTeclaEnter(int &tecla)
{
    // Enter on a blank term reaches its list already open, to pick from it.
    if (auto *prazo = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODPRAZO")));
        prazo && shell::FAbreListaDoCodigoVazio(prazo->codigo(), MostraPrazo))
        return true;
    // Enter on a blank client code looks the client up; cancelled, the code stays blank and focused.
    QWidget *chave = CampoChave();
    if (chave && QApplication::focusWidget() == chave && chave->isEnabled() &&
        Modo() != shell::ModoTela::Nenhum && cliente().isEmpty() && CnCorvane()) {
        // The focus the dialog takes leaves the key: not an exit by Enter, nothing is checked then.
        UltimaTecla = 0;
        const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, CnCorvane());
        window()->activateWindow();
        chave->setFocus();
        if (escolhido && !escolhido->codigo.isEmpty()) {
            // Checked as the key left with Enter is, whether or not the window has its focus back yet.
            shell::defineValorBanco(chave, escolhido->codigo);
            executa([this] { maquina().PSaidaCampoChave(true); });
        }
        return true;
    }
    return TFrmCadastroBasico::FTeclaEnter(tecla);
}

void TFAutAbast::mostraComRotulo(QWidget *campo, bool visivel)
{
    if (!campo)
        return;
    campo->setVisible(visivel);
    for (QLabel *l : areaCampos()->findChildren<QLabel *>())
        if (l->buddy() == campo)
            l->setVisible(visivel);
}

void TFAutAbast::mostraPadraoPagamento()
{
    const int padrao = int(db::paraInteiro(shell::valorBanco(editor(QStringLiteral("TIPOPAGTO")))));
    mostraComRotulo(editor(QStringLiteral("DIAVENC")), padrao == 0);
    mostraComRotulo(editor(QStringLiteral("PAGTOQUINZENAL")), padrao == 0);
    NotaDia31->setVisible(padrao == 0);
    mostraComRotulo(editor(QStringLiteral("CODPRAZO")), padrao == 1);
    RGDiaSemanal->setVisible(padrao == 2);
}

void TFAutAbast::mostraDiaSemanal()
{
    const int dia = int(db::paraInteiro(shell::valorBanco(editor(QStringLiteral("DIASEMANAL")))));
    if (QAbstractButton *b = DiasSemana->button(dia)) {
        b->setChecked(true);
    } else if (QAbstractButton *marcado = DiasSemana->checkedButton()) {
        DiasSemana->setExclusive(false);
        marcado->setChecked(false);
        DiasSemana->setExclusive(true);
    }
}

QString TFAutAbast::cliente() const
{
    const QString c = db::paraTexto(shell::valorBanco(CampoChave())).trimmed();
    return c.isEmpty() ? c : shell::FZeroEsquerda(c, 8);
}

bool TFAutAbast::FormataGrid(int linha, int coluna)
{
    if (coluna != 0)
        return true;
    QStringList outras;
    for (int l = 0; l < GridPlacas->rowCount(); ++l)
        if (l != linha)
            outras << GridPlacas->celula(l, 0).trimmed();
    const PlacaDigitada p = FFormataPlaca(GridPlacas->celula(linha, 0), outras);
    GridPlacas->defineCelula(linha, 0, p.placa);
    return shell::mostraRecusa(this, p);
}

bool TFAutAbast::produtoDaCelula(TGradeTexto *grade, int linha, ListaProdutos lista)
{
    if (!CnCorvane())
        return true;
    QString codigo = grade->celula(linha, 0).trimmed();
    if (codigo.isEmpty()) {
        if (botao(shell::Botao::Ok)->hasFocus()) {
            informa(posto::kMsgCodigoProdutoEmBranco);
            return false;
        }
        const std::optional<produtos::ProdutoPesquisado> escolhido =
            produtos::FPesquisaProduto(this, CnCorvane());
        if (!escolhido) {
            grade->limpaLinha(linha);
            return false;
        }
        codigo = escolhido->codProd;
    }
    const ProdutoDaCelula p = FProdutoDaCelula(
        *CnCorvane(), codigo, lista, shell::globais().GrupoCombustivelEcf, grade->linhas(), linha + 1,
        lista == ListaProdutos::PrecoCliente ? grade->celula(linha, 2) : QString());
    if (!shell::mostraRecusa(this, p)) {
        grade->limpaLinha(linha);
        return false;
    }
    grade->defineCelula(linha, 0, p.codigo);
    grade->defineCelula(linha, 1, p.descricao);
    if (p.preco)
        grade->defineCelula(linha, 2, *p.preco);
    return true;
}

bool TFAutAbast::FormataGridProd(int linha, int coluna)
{
    if (coluna == 0)
        return produtoDaCelula(GridProd, linha, ListaProdutos::PrecoCliente);
    CelulaNumero c;
    if (coluna == 2)
        c = FCelulaPreco(GridProd->celula(linha, 2), QStringLiteral("0.000"), QStringLiteral("1,000"));
    else if (coluna == 3 || coluna == 4)
        c = FCelulaMaximo(GridProd->celula(linha, coluna), ListaProdutos::PrecoCliente, coluna == 3);
    else
        return true;
    GridProd->defineCelula(linha, coluna, c.celula);
    if (shell::mostraRecusa(this, c))
        return true;
    GridProd->setCurrentCell(linha, coluna);
    return false;
}

bool TFAutAbast::FormataGridProdLib(int linha, int coluna)
{
    if (coluna == 0)
        return produtoDaCelula(GridProdLib, linha, ListaProdutos::Autorizados);
    if (coluna != 2 && coluna != 3)
        return true;
    const CelulaNumero c =
        FCelulaMaximo(GridProdLib->celula(linha, coluna), ListaProdutos::Autorizados, coluna == 2);
    GridProdLib->defineCelula(linha, coluna, c.celula);
    if (shell::mostraRecusa(this, c))
        return true;
    GridProdLib->setCurrentCell(linha, coluna);
    return false;
}

ContratoAbastecimento TFAutAbast::contratoNaTela() const
{
    const auto valor = [this](const char *campo) { return shell::valorBanco(editor(QLatin1String(campo))); };
    const auto ligada = [&](const char *campo) {
        return db::paraTexto(valor(campo)).trimmed() == QLatin1String("S");
    };
    const auto inteiro = [&](const char *campo) { return int(db::paraInteiro(valor(campo))); };
    ContratoAbastecimento c;
    c.codCliente = cliente();
    c.dataAut = db::paraData(valor("DATAAUT"));
    c.exigeAut = ligada("EXIGEAUT");
    c.placaObrigatoria = ligada("PLACAOBRIGATORIA");
    c.imprimeNotinha = ligada("IMPRIMENOTINHA");
    c.exigeKm = ligada("EXIGEKM");
    c.cartaFrete = ligada("USACARTAFRETE");
    c.notinhas = ligada("USANOTINHAS");
    c.ctf = ligada("USACTF");
    c.somenteCheque = ligada("SOMENTECHEQUE");
    c.usaVale = ligada("USAVALE");
    c.limiteVale = db::paraDecimal(valor("LIMITEVALE"));
    c.tipoPagto = TipoPagamento(std::clamp(inteiro("TIPOPAGTO"), 0, 2));
    c.diaVenc = inteiro("DIAVENC");
    c.quinzenal = ligada("PAGTOQUINZENAL");
    c.codPrazo = db::paraTexto(valor("CODPRAZO")).trimmed();
    c.diaSemanal = inteiro("DIASEMANAL");
    c.carencia = inteiro("CARENCIA");
    for (int l = 0; l < GridPlacas->rowCount(); ++l)
        if (!GridPlacas->celula(l, 0).trimmed().isEmpty())
            c.placas.push_back({GridPlacas->celula(l, 0).trimmed(), GridPlacas->celula(l, 1).trimmed()});
    for (int l = 0; l < GridProd->rowCount(); ++l)
        if (!GridProd->celula(l, 0).trimmed().isEmpty())
            c.precos.push_back({GridProd->celula(l, 0).trimmed(), GridProd->celula(l, 1),
                                FValorCelula(GridProd->celula(l, 2)), FValorCelula(GridProd->celula(l, 3)),
                                FValorCelula(GridProd->celula(l, 4))});
    for (int l = 0; l < GridProdLib->rowCount(); ++l)
        if (!GridProdLib->celula(l, 0).trimmed().isEmpty())
            c.autorizados.push_back({GridProdLib->celula(l, 0).trimmed(), GridProdLib->celula(l, 1),
                                     Decimal(0), FValorCelula(GridProdLib->celula(l, 2)),
                                     FValorCelula(GridProdLib->celula(l, 3))});
    return c;
}

void TFAutAbast::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    m_navegaListados = false; // a mode or idle again: every contract
    for (TGradeTexto *g : {GridPlacas, GridProd, GridProdLib})
        g->limpa();
    MostraCliente->clear();
    // A new contract: due day 1, no grace days, paid by a term, no voucher limit.
    const std::pair<const char *, db::Valor> padroes[] = {{"DIAVENC", std::int64_t(1)},
                                                          {"CARENCIA", std::int64_t(0)},
                                                          {"TIPOPAGTO", std::int64_t(1)},
                                                          {"DIASEMANAL", std::int64_t(0)},
                                                          {"LIMITEVALE", Decimal(0)}};
    for (const auto &[campo, valor] : padroes)
        if (QWidget *e = editor(QLatin1String(campo)))
            shell::defineValorBanco(e, valor);
    if (QWidget *e = editor(QStringLiteral("DATAAUT")); e && !shell::globais().DataMovAtual.isEmpty()) {
        try {
            shell::defineValorBanco(e, shell::textoParaData(shell::globais().DataMovAtual));
        } catch (const shell::ErroConversao &) {
        }
    }
    Listas->setCurrentIndex(0);
    mostraPadraoPagamento();
    mostraDiaSemanal();
}

void TFAutAbast::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this)
        return;
    for (TGradeTexto *g : {GridPlacas, GridProd, GridProdLib})
        g->setEnabled(habilita);
    RGDiaSemanal->setEnabled(habilita);
    // The terms as they stand when a mode starts (a term added meanwhile is there).
    if (habilita && MostraPrazo && CnCorvane())
        executa([this] {
            const auto prazos = cadastros::FCondicoesPorDescricao(*CnCorvane());
            shell::PPreencheListaCodigos(
                MostraPrazo, prazos, db::paraTexto(shell::valorBanco(editor(QStringLiteral("CODPRAZO")))));
        });
    // The voucher limit is entered through an alteration.
    if (QWidget *e = editor(QStringLiteral("LIMITEVALE")))
        e->setEnabled(habilita && Modo() != shell::ModoTela::Inclusao);
}

bool TFAutAbast::FLocalizaChave()
{
    MostraCliente->clear();
    if (CnCorvane() && !cliente().isEmpty()) {
        const auto nome = shell::nomeCadastrado(*CnCorvane(), shell::pesquisaClientes(), cliente());
        if (!nome) {
            // Refused at the key, before a contract is looked for: typed again from a clear screen.
            PLimpaCampos(this);
            shell::defineValorBanco(CampoChave(), QString());
            // The message's own window takes the focus: that is no exit from the key by Enter.
            UltimaTecla = 0;
            focaQuandoLivre(CampoChave());
            throw shell::ErroNegocio(shell::kMsgClienteNaoCadastradoEspaco);
        }
        MostraCliente->setText(QStringLiteral("Cliente: ") + nome->trimmed());
    }
    return TFrmCadastroBasico::FLocalizaChave();
}

void TFAutAbast::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    if (!CnCorvane())
        return;
    const std::optional<ContratoAbastecimento> c = FLeContrato(*CnCorvane(), cliente());
    if (!c)
        return;
    shell::LinhasGrade placas{{}}, precos{{}}, autorizados{{}};
    for (const PlacaContrato &p : c->placas)
        placas.push_back({p.placa, p.veiculo});
    for (const ProdutoContrato &p : c->precos)
        precos.push_back({p.codProd, p.descricao, texto3(p.preco), texto3(p.quantMax), texto3(p.valorMax)});
    for (const ProdutoContrato &p : c->autorizados)
        autorizados.push_back({p.codProd, p.descricao, texto3(p.quantMax), texto3(p.valorMax)});
    GridPlacas->defineLinhas(placas);
    GridProd->defineLinhas(precos);
    GridProdLib->defineLinhas(autorizados);
    mostraPadraoPagamento();
    mostraDiaSemanal();
}

bool TFAutAbast::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    if (!CnCorvane() || (Modo() != shell::ModoTela::Inclusao && Modo() != shell::ModoTela::Alteracao))
        return true;
    QString codigo, nome;
    if (Modo() == shell::ModoTela::Inclusao) {
        if (const QString erro = FValidaClienteContrato(*CnCorvane(), cliente(), Modo(), codigo, nome);
            !erro.isEmpty()) {
            mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), erro);
            return false;
        }
    }
    QString campo;
    if (const QString erro = FValidaContrato(*CnCorvane(), contratoNaTela(), campo); !erro.isEmpty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), erro);
        const char *alvo = campo == QLatin1String("VALE")     ? "USAVALE"
                           : campo == QLatin1String("LIMITE") ? "LIMITEVALE"
                           : campo == QLatin1String("PRAZO")  ? "CODPRAZO"
                           : campo == QLatin1String("DATA")   ? "DATAAUT"
                                                              : "DIAVENC";
        if (QWidget *e = editor(QLatin1String(alvo)); e && e->isEnabled())
            e->setFocus();
        return false;
    }
    // Every data row again from its second column: prices and maxima rewritten, blank maxima 0.
    for (int l = 0; l < GridProd->rowCount(); ++l)
        if (!GridProd->celula(l, 0).trimmed().isEmpty())
            for (int c = 2; c <= 4; ++c)
                if (!FormataGridProd(l, c)) {
                    Listas->setCurrentIndex(1);
                    return false;
                }
    for (int l = 0; l < GridProdLib->rowCount(); ++l)
        if (!GridProdLib->celula(l, 0).trimmed().isEmpty())
            for (int c = 2; c <= 3; ++c)
                if (!FormataGridProdLib(l, c)) {
                    Listas->setCurrentIndex(2);
                    return false;
                }
    return true;
}

void TFAutAbast::PGravaDados()
{
    if (CnCorvane() && (Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao))
        PGravaContrato(*CnCorvane(), shell::sessaoAtual(), contratoNaTela(),
                       Modo() == shell::ModoTela::Inclusao);
    Listas->setCurrentIndex(0);
}

void TFAutAbast::PExcluiRegistroAtual()
{
    if (CnCorvane())
        PExcluiContrato(*CnCorvane(), cliente());
}

void TFAutAbast::PImprimeLista(shell::PedidoLista &pedido)
{
    if (!CnCorvane() || !seguranca::FPedePeriodo(this)) {
        pedido.cancelado = true;
        return;
    }
    const QDate inicio = shell::textoParaData(seguranca::PeriodoInicial());
    const QDate fim = shell::textoParaData(seguranca::PeriodoFinal());
    const shell::PedidoLista relatorio = FRelatorioContratos(*CnCorvane(), shell::sessaoAtual(), inicio, fim);
    if (relatorio.linhas.empty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), posto::kMsgSemClienteAutorizado);
        pedido.cancelado = true;
        return;
    }
    pedido = relatorio;
}

// ---------------------------------------------------------------- clients with CF

TFConsClieEmiteCF::TFConsClieEmiteCF(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FConsClieEmiteCF"));
    setWindowTitle(QStringLiteral("Consulta cliente com CF"));
    auto *raiz = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    CodCliente = new QLineEdit(this);
    CodCliente->setMaxLength(8);
    CodCliente->setMaximumWidth(90);
    edtNomeCliente = new QLineEdit(this);
    connect(edtNomeCliente, &QLineEdit::textEdited, edtNomeCliente, [this](const QString &t) {
        if (t != t.toUpper())
            edtNomeCliente->setText(t.toUpper());
    });
    CkCartaFrete = new QCheckBox(QStringLiteral("Consultar somente Carta &Frete"), this);
    form->addRow(QStringLiteral("Código do c&liente"), CodCliente);
    form->addRow(QStringLiteral("Parte do &nome a ser pesquisado"), edtNomeCliente);
    form->addRow(QString(), CkCartaFrete);
    raiz->addLayout(form);
    auto *botoes = new QHBoxLayout;
    BtConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    for (QPushButton *b : {BtConsultar, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    Grade = new QTableWidget(this);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(Grade, 1);
    connect(BtConsultar, &QPushButton::clicked, this, [this] { BtConsultarClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(CodCliente, &QLineEdit::editingFinished, this, [this] {
        if (!CodCliente->text().trimmed().isEmpty())
            CodCliente->setText(shell::FZeroEsquerda(CodCliente->text(), 8));
    });
    new shell::TecladoDialogo(this);
    resize(640, 420);
}

void TFConsClieEmiteCF::BtConsultarClick()
{
    const db::Resultado r =
        FConsultaClientesCF(m_conexao, edtNomeCliente->text(), CodCliente->text(), CkCartaFrete->isChecked());
    if (r.vazio())
        return;
    const QStringList titulos{QStringLiteral("NomeCliente"), QStringLiteral("CodCli"),
                              QStringLiteral("CartaFrete"), QStringLiteral("Notinhas"),
                              QStringLiteral("CTF")};
    const char *colunas[] = {"NOMECLIENTE", "CODCLI", "CARTAFRETE", "NOTINHAS", "CTF"};
    Grade->clear();
    Grade->setColumnCount(5);
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->setRowCount(r.quantidade());
    for (int i = 0; i < r.quantidade(); ++i)
        for (int c = 0; c < 5; ++c)
            Grade->setItem(i, c, new QTableWidgetItem(r[i].texto(QString::fromLatin1(colunas[c])).trimmed()));
    Grade->resizeColumnsToContents();
    for (QWidget *w :
         std::initializer_list<QWidget *>{CodCliente, edtNomeCliente, CkCartaFrete, BtConsultar, BtSair})
        w->setEnabled(false);
    Grade->setFocus();
}

void TFConsClieEmiteCF::BtLimparClick()
{
    CkCartaFrete->setChecked(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{CodCliente, edtNomeCliente, CkCartaFrete, BtConsultar, BtSair})
        w->setEnabled(true);
    Grade->clear();
    Grade->setRowCount(0);
    edtNomeCliente->setFocus();
}

} // namespace posto
