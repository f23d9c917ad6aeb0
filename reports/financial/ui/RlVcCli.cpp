#include "RlVcCli.h"

#include "registers/AcessoCadastros.h"
#include "registers/ui/FormDoMenu.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/db/Resultado.h"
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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace relatorios {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

QLineEdit *edicao(QWidget *pai, const QString &nome, int tamanho, bool maiusculas)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (tamanho > 0) {
        e->setMaxLength(tamanho);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (tamanho + 2) + 12);
    }
    if (maiusculas)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper()) {
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            }
        });
    return e;
}

} // namespace

TFRlVcCli::TFRlVcCli(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlVcCli"), QStringLiteral("Relatório de Vencimentos Por Cliente"),
               parent)
{
    defineSemTeclasF();
    defineBotoesAtivosNaExecucao();

    CodCliente = edicao(corpo(), QStringLiteral("CodCliente"), 8, false);
    MostraCliente = new QLineEdit(corpo());
    MostraCliente->setObjectName(QStringLiteral("MostraCliente"));
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    MostraCliente->setMinimumWidth(300);
    connect(CodCliente, &QLineEdit::textChanged, MostraCliente, [this](const QString &t) {
        if (t.trimmed().isEmpty())
            MostraCliente->clear();
    });
    adicionaLinha(QStringLiteral("Cliente:"), {CodCliente, MostraCliente});

    empresa1 =
        &criaPar(Par::EmpresaFantasia, QStringLiteral("CodEmpresa1"), QStringLiteral("MostraEmpresa1"), 2);
    empresa2 = &criaPar(Par::EmpresaFantasia, QStringLiteral("CodEmpresa2"), QStringLiteral("MostraEmpresa2"),
                        2, true);
    adicionaLinha(QStringLiteral("Empresa:"),
                  {empresa1->codigo, empresa1->mostra, new QLabel(QStringLiteral("a"), corpo()),
                   empresa2->codigo, empresa2->mostra});
    adicionaPeriodo();
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim->setObjectName(QStringLiteral("DataFim"));

    FiltroTipoDocto = new QListWidget(corpo());
    FiltroTipoDocto->setObjectName(QStringLiteral("FiltroTipoDocto"));
    // Two columns, row by row.
    FiltroTipoDocto->setFlow(QListView::LeftToRight);
    FiltroTipoDocto->setWrapping(true);
    FiltroTipoDocto->setResizeMode(QListView::Adjust);
    FiltroTipoDocto->setGridSize(QSize(270, FiltroTipoDocto->fontMetrics().height() + 6));
    FiltroTipoDocto->setFixedSize(560, 96);
    for (const auto &[codigo, descricao] : cadastros::FTiposDocumento(conexao)) {
        auto *item = new QListWidgetItem(descricao, FiltroTipoDocto);
        item->setData(Qt::UserRole, codigo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    CkSeleciona = new QCheckBox(QStringLiteral("Selecionar Todos"), corpo());
    CkSeleciona->setObjectName(QStringLiteral("CkSeleciona"));
    connect(CkSeleciona, &QCheckBox::clicked, this, &TFRlVcCli::CkSelecionaClick);
    // Unticking a type unticks "Selecionar Todos", the other types stay.
    connect(FiltroTipoDocto, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (item->checkState() == Qt::Unchecked) {
            const QSignalBlocker b(CkSeleciona);
            CkSeleciona->setChecked(false);
        }
    });
    adicionaLinha(QStringLiteral("Filtro de Documentos"), {FiltroTipoDocto, CkSeleciona});

    cadastros::CodigosDescricoes classes = cadastros::FClassesCliente(conexao);
    std::stable_sort(classes.begin(), classes.end(),
                     [](const auto &a, const auto &b) { return a.second < b.second; });
    CodClasCli = edicao(corpo(), QStringLiteral("CodClasCli"), 3, true);
    MostraClasCli = listaDeCodigos(corpo(), CodClasCli, classes, QStringLiteral("MostraClasCli"));
    adicionaLinha(QStringLiteral("Status do Cliente"), {CodClasCli, MostraClasCli});
    vendedor =
        &criaPar(Par::VendedorPorNome, QStringLiteral("CodVendedor"), QStringLiteral("MostraVendedor"), 4);
    connect(vendedor->codigo, &QLineEdit::textEdited, vendedor->codigo,
            [e = vendedor->codigo](const QString &t) {
                if (t != t.toUpper())
                    e->setText(t.toUpper());
            });
    adicionaLinha(QStringLiteral("Vendedor:"), {vendedor->codigo, vendedor->mostra});
    CodCidade = edicao(corpo(), QStringLiteral("CodCidade"), 5, true);
    MostraCidade = listaDeCodigos(corpo(), CodCidade, FCidadesVcCli(conexao), QStringLiteral("MostraCidade"));
    adicionaLinha(QStringLiteral("Cidade:"), {CodCidade, MostraCidade});
    Bairro = edicao(corpo(), QStringLiteral("Bairro"), 0, true);
    Bairro->setMinimumWidth(260);
    adicionaLinha(QStringLiteral("Bairro:"), {Bairro});
    CodSegmento = edicao(corpo(), QStringLiteral("CodSegmento"), 3, false);
    MostraSegmento =
        listaDeCodigos(corpo(), CodSegmento, FSegmentosVcCli(conexao), QStringLiteral("MostraSegmento"));
    // A segment picked in its list moves on, as the branches do.
    connect(MostraSegmento, &QComboBox::activated, this, [this] {
        MostraSegmento->setFocus();
        focusNextChild();
    });
    adicionaLinha(QStringLiteral("Segmento:"), {CodSegmento, MostraSegmento});
    CodMoeda = edicao(corpo(), QStringLiteral("CodMoeda"), 2, false);
    MostraMoeda = listaDeCodigos(corpo(), CodMoeda, FMoedasVcCli(conexao), QStringLiteral("MostraMoeda"));
    adicionaLinha(QStringLiteral("Moeda:"), {CodMoeda, MostraMoeda});

    QGroupBox *ordenaCli =
        grupoDeOpcoes(corpo(), QStringLiteral("rgOrdenaCli"), QStringLiteral("Ordena cliente por"),
                      {{&RbCodigo, QStringLiteral("Código")}, {&RbNome, QStringLiteral("Nome")}}, -1, false);
    QGroupBox *ordenarPor =
        grupoDeOpcoes(corpo(), QStringLiteral("rgOrdenarPor"), QStringLiteral("Ordenar por"),
                      {{&RbVencimento, QStringLiteral("Data de Vencimento")},
                       {&RbEmissao, QStringLiteral("Data de Emissão")}},
                      -1, false);
    adicionaLinha(QString(), {ordenaCli, ordenarPor});

    auto caixa = [this](const QString &texto, const QString &nome) {
        auto *c = new QCheckBox(texto, corpo());
        c->setObjectName(nome);
        return c;
    };
    UmPorPagina = caixa(QStringLiteral("&Um Cliente por Página"), QStringLiteral("UmPorPagina"));
    ImpEndereco = caixa(QStringLiteral("Imprimir Endereço"), QStringLiteral("ImpEndereco"));
    chkImpContato = caixa(QStringLiteral("Imprimir Telefone e Contato"), QStringLiteral("chkImpContato"));
    ChkImprimeCheques = caixa(QStringLiteral("Imprimir Cheques"), QStringLiteral("ChkImprimeCheques"));
    ImpProduto = caixa(QStringLiteral("Imprimir Produtos"), QStringLiteral("ImpProduto"));
    ChkImpCnjp = caixa(QStringLiteral("Imprimir CPF/CNPJ"), QStringLiteral("ChkImpCnjp"));
    adicionaLinha(QString(), {UmPorPagina, ImpEndereco, chkImpContato});
    adicionaLinha(QString(), {ChkImprimeCheques, ImpProduto, ChkImpCnjp});

    // The branch lists closed by PARACAD: the codes can still be typed.
    const db::Resultado cad = conexao.consultar(QStringLiteral("SELECT * FROM PARACAD"));
    if (!cad.vazio() && cad.primeira().temColuna(u"ABRIRCOMBOFILIAIS") &&
        cad.primeira().texto(u"ABRIRCOMBOFILIAIS").trimmed() != QLatin1String("S")) {
        empresa1->mostra->setEnabled(false);
        empresa2->mostra->setEnabled(false);
    }

    // A progress bar instead of the status line, shown only during a run.
    Processo->setVisible(false);
    Barra = new QProgressBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setVisible(false);
    layout()->addWidget(Barra);

    BtImprimir->setObjectName(QStringLiteral("BtImp"));
    BtImprimir->setText(QStringLiteral("&Imprimir"));
    BtLimpar->setText(QStringLiteral("&Limpar"));
    BtSair->setText(QStringLiteral("&Sair"));
    definePrimeiroCampo(CodCliente);
    PLimpaCampos();
}

void TFRlVcCli::CkSelecionaClick(bool marcado)
{
    const QSignalBlocker b(FiltroTipoDocto);
    for (int i = 0; i < FiltroTipoDocto->count(); ++i)
        FiltroTipoDocto->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

bool TFRlVcCli::CodClienteExit2(bool pesquisa)
{
    if (CodCliente->text().trimmed().isEmpty()) {
        if (!pesquisa)
            return true;
        const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, &conexao());
        raise();
        activateWindow();
        if (!escolhido || escolhido->codigo.trimmed().isEmpty()) {
            CodCliente->setFocus();
            return true;
        }
        CodCliente->setText(escolhido->codigo.trimmed());
    }
    const QString codigo = shell::FZeroEsquerda(CodCliente->text().trimmed(), 8);
    const std::optional<QString> nome = FNomeClienteVcCli(conexao(), codigo);
    if (!nome) {
        aviso(QStringLiteral("Cliente não cadastrado."));
        CodCliente->clear();
        CodCliente->setFocus();
        return false;
    }
    CodCliente->setText(codigo);
    MostraCliente->setText(*nome);
    return true;
}

bool TFRlVcCli::confereEmpresa(ParCodigo &par, bool segunda)
{
    const QString digitado = par.codigo->text().trimmed();
    if (digitado.isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(digitado, 2);
    auto recusa = [&](const QString &mensagem) {
        aviso(mensagem);
        par.codigo->clear();
        par.codigo->setFocus();
        return false;
    };
    if (FLocalizaCodigo(par.lista, codigo) < 0)
        return recusa(QStringLiteral("Empresa não cadastrada."));
    par.codigo->setText(codigo);
    const QString ini = empresa1->codigo->text().trimmed(), fim = empresa2->codigo->text().trimmed();
    if (!ini.isEmpty() && !fim.isEmpty() && fim < ini)
        return recusa(QStringLiteral("A segunda empresa ou filial não pode ser inferior à primeira."));
    (void)segunda;
    return true;
}

bool TFRlVcCli::CodEmpresa1Exit2()
{
    return confereEmpresa(*empresa1, false);
}

bool TFRlVcCli::CodEmpresa2Exit2()
{
    return confereEmpresa(*empresa2, true);
}

bool TFRlVcCli::confereData(shell::EditorData *campo, const QString &padrao)
{
    if (campo->vazio()) {
        campo->setText(padrao);
        return true;
    }
    campo->setText(shell::completaDataNaTela(campo->text()));
    if (!campo->valor().isValid()) {
        aviso(QStringLiteral("Data inválida."));
        campo->clear();
        campo->setFocus();
        return false;
    }
    if (!DataIni->vazio() && DataIni->valor().isValid() && DataFim->valor().isValid() &&
        DataFim->valor() < DataIni->valor()) {
        // The end date keeps what was typed.
        aviso(QStringLiteral("Data final deverá ser maior que a data inicial."));
        DataFim->setFocus();
        return false;
    }
    return true;
}

bool TFRlVcCli::DataIniExit2()
{
    return confereData(DataIni, QStringLiteral("01/01/1901"));
}

bool TFRlVcCli::DataFimExit2()
{
    return confereData(DataFim, QStringLiteral("01/01/2999"));
}

bool TFRlVcCli::confereLista(QLineEdit *codigo, QComboBox *lista, int zeros, const char *mensagem)
{
    const QString digitado = codigo->text().trimmed();
    if (digitado.isEmpty())
        return true;
    const QString c = shell::FZeroEsquerda(digitado, zeros);
    if (lista->findData(c) < 0) {
        aviso(QString::fromUtf8(mensagem));
        codigo->clear();
        codigo->setFocus();
        return false;
    }
    codigo->setText(c);
    return true;
}

bool TFRlVcCli::CodClasCliExit2()
{
    return confereLista(CodClasCli, MostraClasCli, 3, "Classificação de cliente não encontrada.");
}

bool TFRlVcCli::CodVendedorExit2()
{
    const QString digitado = vendedor->codigo->text().trimmed();
    if (digitado.isEmpty())
        return true;
    const QString c = shell::FZeroEsquerda(digitado, 4);
    if (FLocalizaCodigo(vendedor->lista, c) < 0) {
        aviso(QStringLiteral("Vendedor não cadastrado."));
        vendedor->codigo->clear();
        vendedor->codigo->setFocus();
        return false;
    }
    vendedor->codigo->setText(c);
    return true;
}

bool TFRlVcCli::CodCidadeExit2()
{
    return confereLista(CodCidade, MostraCidade, 5, "Cidade não cadastrada.");
}

bool TFRlVcCli::CodSegmentoExit2()
{
    // Refused, not run without the condition the clerk typed.
    return confereLista(CodSegmento, MostraSegmento, 3, "Segmento de mercado não cadastrado.");
}

bool TFRlVcCli::CodMoedaExit2()
{
    const QString digitado = CodMoeda->text().trimmed();
    if (digitado.isEmpty()) {
        if (QApplication::focusWidget() == MostraMoeda)
            return true;
        aviso(QStringLiteral("A moeda não pode ficar em branco."));
        CodMoeda->setFocus();
        return false;
    }
    const QString c = shell::FZeroEsquerda(digitado, 2);
    if (MostraMoeda->findData(c) < 0) {
        aviso(QStringLiteral("Código de moeda não encontrado."));
        CodMoeda->setText(QStringLiteral("01"));
        CodMoeda->setFocus();
        return false;
    }
    CodMoeda->setText(c);
    return true;
}

FiltrosVcCli TFRlVcCli::filtros() const
{
    FiltrosVcCli f;
    f.cliente = CodCliente->text().trimmed();
    f.empresaIni = empresa1->codigo->text().trimmed();
    f.empresaFim = empresa2->codigo->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    for (int i = 0; i < FiltroTipoDocto->count(); ++i)
        if (FiltroTipoDocto->item(i)->checkState() != Qt::Checked)
            f.tiposExcluidos << FiltroTipoDocto->item(i)->data(Qt::UserRole).toString();
    f.clasCli = CodClasCli->text().trimmed();
    f.vendedor = vendedor->codigo->text().trimmed();
    f.cidade = CodCidade->text().trimmed();
    f.bairro = Bairro->text().trimmed();
    f.segmento = CodSegmento->text().trimmed();
    f.moeda = CodMoeda->text().trimmed();
    f.clientesPorNome = RbNome->isChecked();
    f.porEmissao = RbEmissao->isChecked();
    f.umPorPagina = UmPorPagina->isChecked();
    f.endereco = ImpEndereco->isChecked();
    f.contato = chkImpContato->isChecked();
    f.cheques = ChkImprimeCheques->isChecked();
    f.produtos = ImpProduto->isChecked();
    f.cpfCnpj = ChkImpCnjp->isChecked();
    return f;
}

void TFRlVcCli::PLimpaCampos()
{
    TFRlBase::PLimpaCampos();
    if (!CodMoeda)
        return;
    CodMoeda->setText(QStringLiteral("01"));
    CkSeleciona->setChecked(true);
    CkSelecionaClick(true);
    RbNome->setChecked(true);
    RbVencimento->setChecked(true);
    InterrompeRelatorio = false;
    CodCliente->setFocus();
}

std::vector<std::function<bool()>> TFRlVcCli::checagens()
{
    return {[this] { return CodClienteExit2(); },
            [this] { return CodEmpresa1Exit2(); },
            [this] { return CodEmpresa2Exit2(); },
            [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); },
            [this] { return CodClasCliExit2(); },
            [this] { return CodVendedorExit2(); },
            [this] { return CodCidadeExit2(); },
            [this] { return CodSegmentoExit2(); },
            [this] {
                if (!CodMoedaExit2())
                    return false;
                // Blank branches: the first and the last.
                if (empresa1->codigo->text().trimmed().isEmpty() && !empresa1->lista.empty())
                    empresa1->codigo->setText(empresa1->lista.front().codigo);
                if (empresa2->codigo->text().trimmed().isEmpty() && !empresa2->lista.empty())
                    empresa2->codigo->setText(empresa2->lista.back().codigo);
                return true;
            }};
}

Desfecho TFRlVcCli::PImprime(Pagina &pagina, const Andamento &andamento)
{
    const FiltrosVcCli f = filtros();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Desfecho d = PImprimeVcCli(conexao(), shell::sessaoAtual(), f, pagina, andamento);
    QApplication::restoreOverrideCursor();
    Barra->setVisible(false);
    return d;
}

void TFRlVcCli::reiniciaProcesso(int total)
{
    Barra->setMaximum(std::max(total, 1));
    Barra->setValue(0);
    Barra->setVisible(true);
    QApplication::processEvents();
}

void TFRlVcCli::PProcesso()
{
    Barra->setValue(Barra->value() + 1);
    QApplication::processEvents();
}

std::vector<TFRlVcCli::CodigoLista> TFRlVcCli::listas() const
{
    return {{empresa1->codigo, empresa1->mostra},
            {empresa2->codigo, empresa2->mostra},
            {CodClasCli, MostraClasCli},
            {vendedor->codigo, vendedor->mostra},
            {CodCidade, MostraCidade},
            {CodSegmento, MostraSegmento},
            {CodMoeda, MostraMoeda}};
}

bool TFRlVcCli::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == CodCliente) {
        if (CodClienteExit2(!BtImprimir->hasFocus()))
            focusNextChild();
        return true;
    }
    if ((foco == DataIni && !DataIniExit2()) || (foco == DataFim && !DataFimExit2()))
        return true;
    if (foco == DataIni || foco == DataFim) {
        focusNextChild();
        return true;
    }
    const std::vector<CodigoLista> l = listas();
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (foco == l[i].lista) {
            if (l[i].lista->view()->isVisible())
                return false;
            focusNextChild();
            return true;
        }
        if (foco != l[i].codigo)
            continue;
        if (l[i].codigo->text().trimmed().isEmpty()) {
            // Enter on an empty code opens its list (the currency may not stay blank); a closed list
            // (the branches, by the parameters) is passed over.
            if (l[i].codigo == CodMoeda && !CodMoedaExit2())
                return true;
            if (!l[i].lista->isEnabled()) {
                focusNextChild();
                return true;
            }
            l[i].lista->setFocus();
            l[i].lista->showPopup();
            return true;
        }
        const bool aceito = l[i].codigo == empresa1->codigo   ? CodEmpresa1Exit2()
                            : l[i].codigo == empresa2->codigo ? CodEmpresa2Exit2()
                            : l[i].codigo == CodClasCli       ? CodClasCliExit2()
                            : l[i].codigo == vendedor->codigo ? CodVendedorExit2()
                            : l[i].codigo == CodCidade        ? CodCidadeExit2()
                            : l[i].codigo == CodSegmento      ? CodSegmentoExit2()
                                                              : CodMoedaExit2();
        if (!aceito)
            return true;
        // Past the list, to the next code field (the district is reached by Tab); the currency to
        // Imprimir.
        QWidget *proximo = l[i].codigo == CodCidade  ? static_cast<QWidget *>(CodSegmento)
                           : l[i].codigo == CodMoeda ? static_cast<QWidget *>(BtImprimir)
                                                     : nullptr;
        if (proximo) {
            proximo->setFocus();
            return true;
        }
        l[i].lista->setFocus();
        focusNextChild();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFRlVcCli::FTeclaEsc(int &tecla)
{
    (void)tecla;
    if (executando()) {
        // Asks the run to stop before its next row.
        InterrompeRelatorio = true;
        return true;
    }
    for (const CodigoLista &l : listas())
        if (l.lista->view()->isVisible()) {
            l.lista->hidePopup();
            l.codigo->clear();
            l.codigo->setFocus();
            return true;
        }
    fecha();
    return true;
}

void instalaFormVencimentosClientes()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("Rel00012")] = cadastros::formDoMenu<TFRlVcCli>();
}

} // namespace relatorios
