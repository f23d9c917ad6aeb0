#include "RlGerencial.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "registers/ui/FormDoMenu.h"
#include "reports/common/ui/PaginaMotor.h"
#include "reports/common/ui/RlBase.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace relatorios {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

} // namespace

TFRelGerencial::EscolheArquivo &TFRelGerencial::escolheArquivo()
{
    static EscolheArquivo escolhe = [](QWidget *pai) {
        QFileDialog d(pai, QStringLiteral("Salvar"), QString(), QStringLiteral("Arquivos texto (*.txt)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("TXT"));
        // The question of an existing file is the form's own.
        d.setOption(QFileDialog::DontConfirmOverwrite);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().front()
                                                                             : QString();
    };
    return escolhe;
}

TFRelGerencial::FabricaPagina &TFRelGerencial::fabricaPagina()
{
    static FabricaPagina fabrica;
    return fabrica;
}

TFRelGerencial::TFRelGerencial(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FRelGerencial"));
    setWindowTitle(QStringLiteral("Relatório Gerencial"));
    auto *externo = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    externo->addLayout(grade);
    int linha = 0;
    auto adiciona = [&](const QString &rotulo, std::initializer_list<QWidget *> campos) {
        grade->addWidget(new QLabel(rotulo, this), linha, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *c : campos)
            h->addWidget(c);
        h->addStretch();
        grade->addLayout(h, linha++, 1);
    };
    const int digito = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    Maquina = new QLineEdit(this);
    Maquina->setObjectName(QStringLiteral("Maquina"));
    Maquina->setMaxLength(4);
    Maquina->setFixedWidth(digito * 6 + 12);
    adiciona(QStringLiteral("ECF"), {Maquina});
    DataIni = new shell::EditorData(this);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataIni->setFixedWidth(100);
    adiciona(QStringLiteral("Data"), {DataIni});
    QGroupBox *tipo = grupoDeOpcoes(
        this, QStringLiteral("RgTipo"), QStringLiteral("  Opções  "),
        {{&RbImprimir, QStringLiteral("Imprimir")}, {&RbSalvar, QStringLiteral("Salvar em arquivo")}});
    criaLista(m_turno, Par::Turno, QStringLiteral("CodTurno"), QStringLiteral("MostraTurno"), 2,
              "Turno não cadastrado!");
    CodTurno = m_turno.codigo;
    MostraTurno = m_turno.mostra;
    adiciona(QStringLiteral("Turno"), {CodTurno, MostraTurno});
    criaLista(m_vendedor, Par::Vendedor, QStringLiteral("CodVendedor"), QStringLiteral("MostraVendedor"), 4,
              "Vendedor não cadastrado!");
    CodVendedor = m_vendedor.codigo;
    MostraVendedor = m_vendedor.mostra;
    adiciona(QStringLiteral("Frentista"), {CodVendedor, MostraVendedor});
    CkTotComb = new QCheckBox(QStringLiteral("Totalizar por combustível"), this);
    CkTotComb->setObjectName(QStringLiteral("CkTotComb"));
    adiciona(QString(), {CkTotComb});
    adiciona(QString(), {tipo});
    auto *bisel = new QFrame(this);
    bisel->setFrameShape(QFrame::HLine);
    bisel->setFrameShadow(QFrame::Sunken);
    externo->addWidget(bisel);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setToolTip(QStringLiteral("Cancelar"));
    for (QPushButton *b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    externo->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { fecha(); });
    setTabOrder(Maquina, DataIni);
    setTabOrder(DataIni, CodTurno);
    setTabOrder(CodTurno, MostraTurno);
    setTabOrder(MostraTurno, CodVendedor);
    setTabOrder(CodVendedor, MostraVendedor);
    setTabOrder(MostraVendedor, CkTotComb);
    setTabOrder(CkTotComb, RbImprimir);
    setTabOrder(RbImprimir, BtOk);
    setTabOrder(BtOk, BtCancelar);
    Maquina->setFocus();
}

void TFRelGerencial::criaLista(Lista &l, Par par, const QString &nomeCodigo, const QString &nomeMostra,
                               int zeros, const char *mensagem)
{
    l.zeros = zeros;
    l.mensagem = mensagem;
    l.itens = FLeLista(m_cx, par);
    // The attendants are listed by name here, the other lists by code.
    if (par == Par::Vendedor)
        std::stable_sort(l.itens.begin(), l.itens.end(),
                         [](const ItemLista &a, const ItemLista &b) { return a.descricao < b.descricao; });
    l.codigo = new QLineEdit(this);
    l.codigo->setObjectName(nomeCodigo);
    l.codigo->setMaxLength(zeros);
    l.codigo->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (zeros + 2) + 12);
    l.mostra = new QComboBox(this);
    l.mostra->setObjectName(nomeMostra);
    l.mostra->setMinimumWidth(240);
    for (const ItemLista &i : l.itens)
        l.mostra->addItem(i.descricao + QStringLiteral(" - ") + i.codigo);
    l.mostra->setCurrentIndex(-1);
    Lista *lp = &l;
    // Typing shows the matching row, or none; a row chosen gives its code.
    connect(l.codigo, &QLineEdit::textEdited, this,
            [lp](const QString &t) { lp->mostra->setCurrentIndex(FLocalizaCodigo(lp->itens, t)); });
    connect(l.mostra, &QComboBox::activated, this, [this, lp](int i) {
        if (i >= 0 && i < int(lp->itens.size()))
            lp->codigo->setText(lp->itens[std::size_t(i)].codigo);
        focusNextChild();
    });
}

bool TFRelGerencial::confere(Lista &l)
{
    const QString digitado = l.codigo->text().trimmed();
    if (!l.codigo->isVisible() || !l.codigo->isEnabled() || digitado.isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(digitado, l.zeros);
    l.codigo->setText(codigo);
    const int i = FLocalizaCodigo(l.itens, codigo);
    l.mostra->setCurrentIndex(i);
    if (i >= 0)
        return true;
    informa(QString::fromUtf8(l.mensagem));
    l.codigo->clear();
    l.codigo->setFocus();
    return false;
}

bool TFRelGerencial::MaquinaExit2()
{
    if (Maquina->text().trimmed().isEmpty()) {
        informa(QStringLiteral("O nº da máquina não pode ficar em branco!"));
        Maquina->setFocus();
        return false;
    }
    Maquina->setText(shell::FZeroEsquerda(Maquina->text().trimmed(), 4));
    return true;
}

bool TFRelGerencial::DataIniExit2()
{
    if (DataIni->vazio()) {
        informa(QStringLiteral("A data inicial não pode ficar em branco"));
        DataIni->clear();
        DataIni->setFocus();
        return false;
    }
    if (shell::FValidaData(DataIni, QStringLiteral("Data inicial")))
        return true;
    DataIni->clear();
    DataIni->setFocus();
    return false;
}

bool TFRelGerencial::CodTurnoExit2()
{
    return confere(m_turno);
}

bool TFRelGerencial::CodVendedorExit2()
{
    return confere(m_vendedor);
}

void TFRelGerencial::PCamposLimpa()
{
    for (QLineEdit *e : {Maquina, static_cast<QLineEdit *>(DataIni), CodTurno, CodVendedor})
        e->clear();
    MostraTurno->setCurrentIndex(-1);
    MostraVendedor->setCurrentIndex(-1);
    CkTotComb->setChecked(false);
}

FiltrosGerencial TFRelGerencial::filtros() const
{
    FiltrosGerencial f;
    const shell::Sessao s = shell::sessaoAtual();
    // The login branch's coupons: other branches number theirs alike.
    f.cupons.empresaIni = f.cupons.empresaFim = s.CodEmpresaAtual;
    f.cupons.dataIni = f.cupons.dataFim = DataIni->valor();
    f.textoData = DataIni->text();
    f.cupons.maquina = Maquina->text();
    // As typed: Ok does not check them again.
    f.cupons.turno = CodTurno->text().trimmed();
    f.cupons.vendedor = CodVendedor->text().trimmed();
    f.porCombustivel = CkTotComb->isChecked();
    f.grupoCombustivel = s.GrupoCombustivelEcf;
    f.arredondamento = s.TipoArredondamentoPosto;
    return f;
}

void TFRelGerencial::BtOkClick()
{
    if (!MaquinaExit2() || !DataIniExit2())
        return;
    try {
        PImprime();
    } catch (const std::exception &e) {
        // The fields keep their values.
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QString::fromUtf8(e.what()));
        return;
    }
    PCamposLimpa();
    Maquina->setFocus();
}

void TFRelGerencial::PImprime()
{
    const FiltrosGerencial f = filtros();
    m_linhas = FTextoGerencial(f, FLeGerencial(m_cx, f));
    if (RbSalvar->isChecked())
        salva();
    else
        imprime();
}

void TFRelGerencial::salva()
{
    const QString nome = escolheArquivo()(this);
    if (nome.isEmpty())
        return;
    if (QFileInfo::exists(nome) &&
        !shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("O arquivo ") + nome + QStringLiteral(" já existe!") +
                             QLatin1Char('\r') + QStringLiteral("Deseja substituí-lo?")))
        return;
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(FArquivoGerencial(m_linhas)) < 0) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Não foi possível gravar o arquivo ") + nome + QLatin1Char('.'));
        return;
    }
}

void TFRelGerencial::imprime()
{
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = objectName();
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao == QLatin1String("C")) {
        raise();
        activateWindow();
        return;
    }
    std::unique_ptr<Pagina> pagina =
        fabricaPagina() ? fabricaPagina()(opcao)
                        : std::make_unique<PaginaMotor>(m_cx, objectName(), opcao == QLatin1String("V"));
    PImprimeGerencial(DataIni->text(), m_linhas, *pagina);
}

bool TFRelGerencial::listaAberta() const
{
    return MostraTurno->view()->isVisible() || MostraVendedor->view()->isVisible();
}

bool TFRelGerencial::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == Maquina && !MaquinaExit2())
        return true;
    if (foco == DataIni && !DataIniExit2())
        return true;
    for (Lista *l : {&m_turno, &m_vendedor}) {
        if (foco == l->codigo && !confere(*l))
            return true;
        if (foco == l->mostra) {
            if (l->mostra->view()->isVisible())
                return false;
            // Enter on the list with no code drops it down.
            if (l->codigo->text().trimmed().isEmpty()) {
                l->mostra->showPopup();
                return true;
            }
            if (!confere(*l))
                return true;
        }
    }
    if (foco == BtOk) {
        BtOkClick();
        return true;
    }
    if (foco == BtCancelar) {
        fecha();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFRelGerencial::FTeclaEsc(int &tecla)
{
    if (listaAberta())
        return false;
    if (!Maquina->text().isEmpty() || !DataIni->vazio()) {
        PCamposLimpa();
        Maquina->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFRelGerencial::FTeclaSetaAcima(int &tecla)
{
    if (listaAberta())
        return false;
    return shell::TFrmChildBasico::FTeclaSetaAcima(tecla);
}

void instalaFormRelatorioGerencial()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("Rel00022")] = cadastros::formDoMenu<TFRelGerencial>();
}

} // namespace relatorios
