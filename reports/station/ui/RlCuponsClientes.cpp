#include "RlCuponsClientes.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace relatorios {

namespace {

// The login branch's coupons, the period as checked and as typed.
template <typename F> F periodo(const TFRlBase &form)
{
    F f;
    const QString empresa = shell::sessaoAtual().CodEmpresaAtual;
    f.cupons.empresaIni = empresa;
    f.cupons.empresaFim = empresa;
    f.cupons.dataIni = form.DataIni->valor();
    f.cupons.dataFim = form.DataFim->valor();
    f.textoIni = form.DataIni->text();
    f.textoFim = form.DataFim->text();
    return f;
}

} // namespace

TFRelListaServicos::TFRelListaServicos(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FListaSevicos"), QStringLiteral("Relatório Listagem de Serviços"),
               parent)
{
    defineSemTeclasF();
    adicionaPeriodo();
    definePrimeiroCampo(DataIni);
    cliente = &criaCodigoCliente(VarianteCodigo::C);
    adicionaLinha(QStringLiteral("Cliente:"), {cliente->codigo, cliente->mostra});
}

FiltrosListaServicos TFRelListaServicos::filtros() const
{
    auto f = periodo<FiltrosListaServicos>(*this);
    // Not checked again by Imprimir: a code not left with Enter is used as typed.
    f.cupons.cliente = cliente->codigo->text();
    return f;
}

std::vector<std::function<bool()>> TFRelListaServicos::checagens()
{
    return {[this] { return DataIniExit2(); }, [this] { return DataFimExit2(); }};
}

Desfecho TFRelListaServicos::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeListaServicos(conexao(), filtros(), pagina, andamento);
}

TFRlMvContrato::TFRlMvContrato(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlMvContrato"), QStringLiteral("Fechamento de Cliente por Contrato"),
               parent)
{
    adicionaPeriodo();
    definePrimeiroCampo(DataIni);
    cliente = &criaCodigoCliente(VarianteCodigo::B);
    adicionaLinha(QStringLiteral("Cliente"), {cliente->codigo, cliente->mostra});
    adicionaLinha(
        QString(),
        {grupoDeOpcoes(corpo(), QStringLiteral("RgOrdem"), QStringLiteral("  Ordenar por   "),
                       {{&RbCodigo, QStringLiteral("Código")}, {&RbNome, QStringLiteral("Nome")}})});
}

FiltrosMvContrato TFRlMvContrato::filtros() const
{
    auto f = periodo<FiltrosMvContrato>(*this);
    f.cupons.cliente = cliente->codigo->text().trimmed();
    f.porNome = RbNome->isChecked();
    return f;
}

std::vector<std::function<bool()>> TFRlMvContrato::checagens()
{
    return {[this] { return DataIniExit2(); }, [this] { return DataFimExit2(); },
            [this] { return CodigoExit2(*cliente); }};
}

Desfecho TFRlMvContrato::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeMvContrato(conexao(), filtros(), pagina, andamento);
}

TFRelControleBrindes::TFRelControleBrindes(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("Controle de Brindes"),
               QStringLiteral("Relatório de Controle de Brindes"), parent)
{
    defineEscFechaEMantemFiltros();
    adicionaPeriodo();
    definePrimeiroCampo(DataIni);
    turno = &criaPar(Par::Turno, QStringLiteral("CodTurno"), QStringLiteral("MostraTurno"), 2);
    adicionaLinha(QStringLiteral("Turno"), {turno->codigo, turno->mostra});
    cliente = &criaCodigoCliente(VarianteCodigo::D);
    adicionaLinha(QStringLiteral("Cliente"), {cliente->codigo, cliente->mostra});
    produto = &criaCodigoProduto();
    adicionaLinha(QStringLiteral("Produto"), {produto->codigo, produto->mostra});
}

FiltrosBrindes TFRelControleBrindes::filtros() const
{
    auto f = periodo<FiltrosBrindes>(*this);
    // As typed: a code not left with Enter is not completed.
    f.cupons.turno = turno->codigo->text().trimmed();
    f.descricaoTurno = turno->mostra->currentText();
    f.cupons.cliente = cliente->codigo->text().trimmed();
    f.cupons.clienteDoCupom = true;
    f.cupons.produto = produto->codigo->text().trimmed();
    return f;
}

std::vector<std::function<bool()>> TFRelControleBrindes::checagens()
{
    return {[this] { return DataIniExit2(); }, [this] { return DataFimExit2(); },
            [this] {
                // The items are read before the destination is asked.
                m_dados = FLeBrindes(conexao(), filtros());
                if (!m_dados.itens.empty())
                    return true;
                shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                      QStringLiteral("Brindes não localizados!"));
                return false;
            }};
}

Desfecho TFRelControleBrindes::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeBrindes(filtros(), m_dados, pagina, andamento);
}

} // namespace relatorios
