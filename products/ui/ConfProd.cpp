#include "ConfProd.h"

#include "CompanhiasProduto.h"
#include "products/MensagensProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace produtos {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

const char *const kBases[] = {"N", "S", "U"};

} // namespace

TFConfProd::TFConfProd(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FConfProd"));
    setWindowTitle(QStringLiteral("Configurações de Produto"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setModal(true);

    const auto caixa = [this](QCheckBox *&c, const char *nome, const QString &texto) {
        c = new QCheckBox(texto, this);
        c->setObjectName(QLatin1String(nome));
    };
    caixa(RepetirRef, "RepetirRef", QStringLiteral("Repetir Referência"));
    caixa(RepetirRefFabric, "RepetirRefFabric", QStringLiteral("Repetir Referência do Fabricante"));
    caixa(CalcTxLucro, "CalcTxLucro", QStringLiteral("Calcular Margem de Lucro"));
    caixa(CalcPrecoVenda, "CalcPrecoVenda", QStringLiteral("Calc. Preço de Venda no Cadastro Produtos"));
    caixa(UsarIcmLucroProduto, "UsarIcmLucroProduto", QStringLiteral("Usar ICMS sobre lucro (pauta)"));
    caixa(MostraProdMens, "MostraProdMens",
          QStringLiteral("Não Mostrar Código do Produto nas\nMensagens Tributárias em Dados Adicionais"));
    caixa(AceitaCustoZero, "AceitaCustoZero", QStringLiteral("Aceita Produto com Custo Zero"));
    caixa(CustoAcumulado, "CustoAcumulado", QStringLiteral("Custo calculado Acumulado"));
    caixa(UsaDolar, "UsaDolar", QStringLiteral("Utiliza Preços em Dólar"));
    caixa(TributIcmsEmpresa, "TributIcmsEmpresa", QStringLiteral("Tributação de ICMS por empresa"));
    caixa(chbAcresIpi, "chbAcresIpi", QStringLiteral("Acrescenta Ipi"));

    const auto decimais = [this](const char *nome) {
        auto *e = new shell::EditorInteiro(1, this, false);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(1);
        e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 16);
        return e;
    };
    DecimaisPrecosProduto = decimais("DecimaisPrecosProduto");
    Decimaisprecocusto = decimais("Decimaisprecocusto");
    SegundaMoeda = new QLineEdit(this);
    SegundaMoeda->setObjectName(QStringLiteral("SegundaMoeda"));
    SegundaMoeda->setMaxLength(10);
    SegundaMoeda->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")) + 16);

    const QStringList regras{QStringLiteral("Obrigatório"),
                             QStringLiteral("Aceitar e avisar se for 0 (zero)"),
                             QStringLiteral("Aceitar sem avisar")};
    for (int i = 0; i < 4; ++i) {
        PrecoProduto[i] = new QComboBox(this);
        PrecoProduto[i]->setObjectName(QStringLiteral("PrecoProduto%1").arg(i + 1));
        PrecoProduto[i]->addItems(regras);
    }
    PrecoFilial = new QComboBox(this);
    PrecoFilial->setObjectName(QStringLiteral("PrecoFilial"));
    PrecoFilial->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    PrecoFilial->setEnabled(false);
    CalcPVMedioCusto = new QComboBox(this);
    CalcPVMedioCusto->setObjectName(QStringLiteral("CalcPVMedioCusto"));
    CalcPVMedioCusto->addItems({QStringLiteral("Preço de Custo"), QStringLiteral("Preço Médio"),
                                QStringLiteral("Preço de Sugestão")});

    AliquotaISS = new shell::EditorValor(2, this, false);
    AliquotaISS->setObjectName(QStringLiteral("AliquotaISS"));
    AliquotaISS->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000,00")) + 20);
    AliquotaISS->defineValor(Decimal());
    CodGrupo = new shell::EditorPesquisaLista(3, this);
    CodGrupo->setObjectName(QStringLiteral("CodGrupo"));
    CodSubGrupo = new shell::EditorPesquisaLista(3, this);
    CodSubGrupo->setObjectName(QStringLiteral("CodSubGrupo"));
    BtAlteraAliquota = new QPushButton(QStringLiteral("Altera Alíquota"), this);
    BtAlteraAliquota->setObjectName(QStringLiteral("BtAlteraAliquota"));
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("Salvar as Configurações"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    BtSair->setToolTip(QStringLiteral("Sair"));
    // The bulk change is never what Enter presses.
    for (QPushButton *b : {BtAlteraAliquota, BtOk, BtSair})
        b->setAutoDefault(false);

    // Layout: the boxes in two columns, then the numbers and the price rules.
    auto *cadastro = new QGroupBox(QStringLiteral("Cadastro de Produtos"), this);
    auto *g = new QGridLayout(cadastro);
    int linha = 0;
    for (QCheckBox *c :
         {RepetirRef, RepetirRefFabric, CalcTxLucro, CalcPrecoVenda, UsarIcmLucroProduto, MostraProdMens})
        g->addWidget(c, linha++, 0, 1, 2);
    linha = 0;
    for (QCheckBox *c : {AceitaCustoZero, CustoAcumulado, UsaDolar, TributIcmsEmpresa, chbAcresIpi})
        g->addWidget(c, linha++, 2, 1, 2);
    linha = 6;
    const auto rotulo = [this](const QString &t) { return new QLabel(t, this); };
    g->addWidget(rotulo(QStringLiteral("Decimais nos preços")), linha, 0);
    g->addWidget(DecimaisPrecosProduto, linha, 1, Qt::AlignLeft);
    g->addWidget(rotulo(QStringLiteral("Decimais nos preços de Custo")), linha, 2);
    g->addWidget(Decimaisprecocusto, linha++, 3, Qt::AlignLeft);
    g->addWidget(rotulo(QStringLiteral("Rótulo Moeda Secundária")), linha, 0);
    g->addWidget(SegundaMoeda, linha, 1, Qt::AlignLeft);
    g->addWidget(rotulo(QStringLiteral("Preço diferenciado por Empresa")), linha, 2);
    g->addWidget(PrecoFilial, linha++, 3);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(rotulo(QStringLiteral("Preço de Venda %1").arg(i + 1)), linha + i / 2, (i % 2) * 2);
        g->addWidget(PrecoProduto[i], linha + i / 2, (i % 2) * 2 + 1);
    }
    linha += 2;
    g->addWidget(rotulo(QStringLiteral("Ao Calcular Preço de Venda Usar")), linha, 0);
    g->addWidget(CalcPVMedioCusto, linha, 1);

    auto *iss = new QGroupBox(QStringLiteral("Alíquota de ISS dos serviços"), this);
    auto *gi = new QGridLayout(iss);
    gi->addWidget(rotulo(QStringLiteral("Alíquota de ISS")), 0, 0);
    gi->addWidget(AliquotaISS, 0, 1, Qt::AlignLeft);
    gi->addWidget(BtAlteraAliquota, 0, 2, Qt::AlignLeft);
    gi->addWidget(rotulo(QStringLiteral("Grupo")), 1, 0);
    gi->addWidget(CodGrupo, 1, 1, 1, 2);
    gi->addWidget(rotulo(QStringLiteral("Subgrupo")), 2, 0);
    gi->addWidget(CodSubGrupo, 2, 1, 1, 2);
    gi->setColumnStretch(2, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    auto *v = new QVBoxLayout(this);
    v->addWidget(cadastro);
    v->addWidget(iss);
    v->addLayout(botoes);

    // Loading.
    std::vector<std::pair<QString, QString>> grupos;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY DESCRICAO")))
        grupos.emplace_back(l.texto(u"CODGRUPO").trimmed(), l.texto(u"DESCRICAO"));
    CodGrupo->preenche(grupos);
    CodSubGrupo->setEnabled(false);
    mostra(FCarregaConfProd(conexao));
    m_issInicial = AliquotaISS->valor();

    connect(CalcTxLucro, &QCheckBox::clicked, this, [this] { exclusivas(CalcTxLucro); });
    connect(CalcPrecoVenda, &QCheckBox::clicked, this, [this] { exclusivas(CalcPrecoVenda); });
    connect(DecimaisPrecosProduto, &QLineEdit::textEdited, this,
            [this] { limitaDecimais(DecimaisPrecosProduto); });
    connect(Decimaisprecocusto, &QLineEdit::textEdited, this, [this] { limitaDecimais(Decimaisprecocusto); });
    connect(CodGrupo->codigo(), &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.trimmed().isEmpty()) {
            CodSubGrupo->preenche({});
            CodSubGrupo->defineValor(QString());
            CodSubGrupo->setEnabled(false);
        }
    });
    connect(CodGrupo->lista(), &QComboBox::activated, this, [this] { carregaSubgrupos(); });
    connect(BtOk, &QPushButton::clicked, this, &TFConfProd::BtOkClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtAlteraAliquota, &QPushButton::clicked, this, &TFConfProd::BtAlteraAliquotaClick);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->confere(CodGrupo->codigo(), [this] { return CodGrupoExit(); });
    teclado->confere(CodSubGrupo->codigo(), [this] { return CodSubGrupoExit(); });
    // Reached with Enter while its code is empty, a lookup opens its list.
    for (shell::EditorPesquisaLista *e : {CodGrupo, CodSubGrupo})
        teclado->chegada(e->lista(), [e] {
            if (e->codigo()->text().trimmed().isEmpty())
                e->lista()->showPopup();
        });
    RepetirRef->setFocus();
}

void TFConfProd::mostra(const ConfiguracaoProduto &c)
{
    RepetirRef->setChecked(c.RepetirRef);
    RepetirRefFabric->setChecked(c.RepetirRefFabric);
    CalcTxLucro->setChecked(c.CalcTxLucro);
    CalcPrecoVenda->setChecked(c.CalcPrecoVenda);
    UsarIcmLucroProduto->setChecked(c.UsarIcmLucroProduto);
    MostraProdMens->setChecked(c.NaoMostraProdMens);
    AceitaCustoZero->setChecked(c.AceitaCustoZero);
    CustoAcumulado->setChecked(c.CustoAcumulado);
    DecimaisPrecosProduto->setText(QString::number(c.DecimaisPrecosProduto));
    SegundaMoeda->setText(c.NomeSegundaMoeda);
    for (int i = 0; i < 4; ++i)
        PrecoProduto[i]->setCurrentIndex(int(c.PrecoProduto[std::size_t(i)]));
    PrecoFilial->setCurrentIndex(c.PrecoPorFilial ? 0 : 1);
    UsaDolar->setChecked(c.UsaDolar);
    Decimaisprecocusto->setText(QString::number(c.DecimaisPrecoCusto));
    const QString base = FBaseCalculoPreco(c.CalcPVMedioCusto);
    CalcPVMedioCusto->setCurrentIndex(base == u"N" ? 0 : base == u"S" ? 1 : 2);
    TributIcmsEmpresa->setChecked(c.TributacaoIcmsEmpresa);
    chbAcresIpi->setChecked(c.AcrescentaIpi);
    // A stored pair obeys the rule of the boxes: the profit margin, applied first, wins.
    if (CalcTxLucro->isChecked())
        exclusivas(CalcTxLucro);
    if (CalcPrecoVenda->isChecked())
        exclusivas(CalcPrecoVenda);
    if (!CalcTxLucro->isChecked() && !CalcPrecoVenda->isChecked()) {
        CalcTxLucro->setEnabled(true);
        CalcPrecoVenda->setEnabled(true);
        CalcPVMedioCusto->setEnabled(false);
    }
}

void TFConfProd::exclusivas(QCheckBox *marcada)
{
    QCheckBox *outra = marcada == CalcTxLucro ? CalcPrecoVenda : CalcTxLucro;
    if (marcada->isChecked()) {
        outra->setChecked(false);
        outra->setEnabled(false);
    } else {
        outra->setEnabled(true);
    }
    CalcPVMedioCusto->setEnabled(CalcPrecoVenda->isChecked());
}

void TFConfProd::limitaDecimais(shell::EditorInteiro *campo)
{
    if (campo->text().toInt() <= MaximoDecimais)
        return;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), TextoMaximoDecimais);
    campo->setText(QString::number(MaximoDecimais));
}

ConfiguracaoProduto TFConfProd::configuracao() const
{
    ConfiguracaoProduto c;
    c.RepetirRef = RepetirRef->isChecked();
    c.RepetirRefFabric = RepetirRefFabric->isChecked();
    c.CalcTxLucro = CalcTxLucro->isChecked();
    c.CalcPrecoVenda = CalcPrecoVenda->isChecked();
    c.UsarIcmLucroProduto = UsarIcmLucroProduto->isChecked();
    c.NaoMostraProdMens = MostraProdMens->isChecked();
    c.AceitaCustoZero = AceitaCustoZero->isChecked();
    c.CustoAcumulado = CustoAcumulado->isChecked();
    c.DecimaisPrecosProduto = std::min(DecimaisPrecosProduto->text().toInt(), MaximoDecimais);
    c.NomeSegundaMoeda = SegundaMoeda->text();
    for (int i = 0; i < 4; ++i)
        c.PrecoProduto[std::size_t(i)] = AceitePrecoZero(std::max(0, PrecoProduto[i]->currentIndex()));
    c.PrecoPorFilial = PrecoFilial->currentIndex() == 0;
    c.UsaDolar = UsaDolar->isChecked();
    c.DecimaisPrecoCusto = std::min(Decimaisprecocusto->text().toInt(), MaximoDecimais);
    c.CalcPVMedioCusto = QString::fromLatin1(kBases[std::clamp(CalcPVMedioCusto->currentIndex(), 0, 2)]);
    c.TributacaoIcmsEmpresa = TributIcmsEmpresa->isChecked();
    c.AcrescentaIpi = chbAcresIpi->isChecked();
    return c;
}

void TFConfProd::BtOkClick()
{
    if (!FPodeConfigurarProduto(
            shell::FNivelAcessoForm(shell::globais().UsuarioAtual, QStringLiteral("FCDPROD")))) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), TextoSemAcessoConfProd);
        return;
    }
    try {
        PGravaConfProd(m_conexao, configuracao());
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        return;
    }
    m_gravou = true;
    accept();
}

void TFConfProd::BtAlteraAliquotaClick()
{
    // The typed rate is taken as the field shows it before anything is asked.
    AliquotaISS->defineValor(AliquotaISS->valor());
    if (!FPodeConfigurarProduto(
            shell::FNivelAcessoForm(shell::globais().UsuarioAtual, QStringLiteral("FCDPROD")))) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), TextoSemAcessoConfProd);
        return;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Alterar a alíquota de ISS de todos os serviços?"))) {
        AliquotaISS->defineValor(m_issInicial);
        return;
    }
    try {
        PAlteraAliquotaIss(m_conexao, AliquotaISS->valor(), CodGrupo->valor(),
                           CodSubGrupo->isEnabled() ? CodSubGrupo->valor() : QString());
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Erro ao alterar a alíquota de ISS:\rMotivo: ") +
                                  QString::fromUtf8(e.what()));
    }
}

void TFConfProd::carregaSubgrupos()
{
    const QString grupo = CodGrupo->valor();
    std::vector<std::pair<QString, QString>> subgrupos;
    if (!grupo.isEmpty())
        for (const db::Linha &l : m_conexao.consultar(
                 QStringLiteral("SELECT CODSUBGRUPO, DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :PCODGRUPO "
                                "ORDER BY CODSUBGRUPO"),
                 {{QStringLiteral("PCODGRUPO"), grupo}}))
            subgrupos.emplace_back(l.texto(u"CODSUBGRUPO").trimmed(), l.texto(u"DESCRICAO"));
    CodSubGrupo->preenche(subgrupos);
    CodSubGrupo->defineValor(QString());
    CodSubGrupo->setEnabled(!subgrupos.empty());
    if (!subgrupos.empty())
        CodSubGrupo->codigo()->setFocus();
}

bool TFConfProd::CodGrupoExit()
{
    if (CodGrupo->codigo()->text().trimmed().isEmpty()) {
        CodSubGrupo->preenche({});
        CodSubGrupo->setEnabled(false);
        return true;
    }
    if (!CodGrupo->confere()) {
        informa(produtos::kMsgGrupoNaoCadastrado);
        CodGrupo->codigo()->setFocus();
        CodSubGrupo->setEnabled(false);
        return false;
    }
    carregaSubgrupos();
    return true;
}

bool TFConfProd::CodSubGrupoExit()
{
    if (CodSubGrupo->codigo()->text().trimmed().isEmpty())
        return true;
    if (!CodSubGrupo->confere()) {
        informa(produtos::kMsgSubgrupoNaoCadastrado);
        CodSubGrupo->codigo()->setFocus();
        return false;
    }
    return true;
}

bool abreConfiguracoesProduto(QWidget *pai, db::Conexao &conexao)
{
    TFConfProd dialogo(conexao, pai);
    dialogo.exec();
    return dialogo.gravou();
}

} // namespace produtos
