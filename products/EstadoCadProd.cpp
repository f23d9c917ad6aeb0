#include "EstadoCadProd.h"

#include "products/NumeracaoProduto.h"

namespace produtos {

using B = BotaoProduto;

void TEstadoCadProd::botoesPorNivel()
{
    const QString &n = config.nivel;
    const bool total = n == u"3", altera = total || n == u"2", consulta = altera || n == u"1";
    define(B::Inc, altera);
    define(B::Alt, altera);
    define(B::Exc, total);
    define(B::Cons, consulta);
    define(B::Pesq, consulta);
    define(B::Lista, altera);
    define(B::Procura, altera);
    define(B::Etiqueta, altera);
    foco = altera ? QStringLiteral("BtInc") : consulta ? QStringLiteral("BtCons") : QString();
}

void TEstadoCadProd::HabilitaOpcao()
{
    Opcao = ProdutoNaTela ? shell::ModoTela::Consulta : shell::ModoTela::Nenhum;
    m_botoes.fill(false);
    botoesPorNivel();
    define(B::Anterior, ProdutoNaTela);
    define(B::Proximo, ProdutoNaTela);
    define(B::DadosEstatisticos, ProdutoNaTela);
    define(B::Sair, true);
    camposNaoEnabled();
}

void TEstadoCadProd::camposNaoEnabled()
{
    camposHabilitados = false;
    codigoHabilitado = false;
    referenciaHabilitada = false;
    desativadoHabilitado = false;
    define(B::Repetir, false);
    define(B::IncluirFoto,
           (Opcao == shell::ModoTela::Pesquisa || Opcao == shell::ModoTela::Consulta) && ProdutoNaTela);
}

void TEstadoCadProd::camposEnabled()
{
    camposHabilitados = true;
    codigoHabilitado = config.esquemaCodigo == CodigoDigitado;
    referenciaHabilitada = true;
    desativadoHabilitado = config.acessoTotal || config.nivel == u"3";
    // The picture belongs to a stored product: a product on screen under Alteração has one.
    define(B::IncluirFoto, Opcao == shell::ModoTela::Alteracao && ProdutoNaTela);
}

void TEstadoCadProd::clica(BotaoProduto b)
{
    if (!habilitado(b))
        return;
    switch (b) {
    case B::Inc:
        Opcao = shell::ModoTela::Inclusao;
        break;
    case B::Alt:
        Opcao = shell::ModoTela::Alteracao;
        break;
    case B::Exc:
        Opcao = shell::ModoTela::Exclusao;
        break;
    case B::Cons:
        Opcao = shell::ModoTela::Consulta;
        break;
    case B::Pesq:
        abrePesquisa();
        return;
    case B::Cancelar:
        PCancelaOperacao();
        return;
    default:
        return;
    }
    PExecutaOpcao();
}

void TEstadoCadProd::PExecutaOpcao()
{
    mensagem.clear();
    limpaCampos = mostraProduto = excluiAgora = false;
    fracionadoMarcado = false;
    define(B::Cancelar, true);
    for (B b : {B::Alt, B::Exc, B::Cons, B::Pesq, B::Inc, B::Lista, B::Procura})
        define(b, false);
    define(B::DadosEstatisticos, Opcao != shell::ModoTela::Inclusao);
    define(B::CalculaCusto, Opcao != shell::ModoTela::Exclusao);
    define(B::OutrosFornecedores, Opcao != shell::ModoTela::Exclusao);
    define(B::Exportar, false);
    statusDica.clear();
    if (Opcao == shell::ModoTela::Inclusao) {
        statusModo = QStringLiteral("Inclusão");
        if (config.esquemaCodigo == CodigoInvalido) {
            PCancelaOperacao();
            mensagem = FMensagemEsquemaInvalido();
            return;
        }
        ProdutoNaTela = false;
        veioDaConsulta = false;
        limpaCampos = true;
        camposEnabled();
        desativadoHabilitado = false;
        fracionadoMarcado = config.controlaFracionado;
        define(B::Ok, true);
        define(B::Anterior, false);
        define(B::Proximo, false);
        define(B::Repetir, true);
        define(B::IncluirFoto, false);
        foco =
            config.esquemaCodigo == CodigoDigitado ? QStringLiteral("CodProd") : QStringLiteral("TipoProd");
    } else if (Opcao == shell::ModoTela::Alteracao) {
        statusModo = QStringLiteral("Alteração");
        statusDica = QStringLiteral("Tecle Tab para Localizar Pela Referência");
        if (ProdutoNaTela) {
            veioDaConsulta = true;
            camposEnabled();
            codigoHabilitado = false;
            mostraProduto = true;
            define(B::Anterior, false);
            define(B::Proximo, false);
            foco = QStringLiteral("TipoProd");
        } else {
            veioDaConsulta = false;
            limpaCampos = true;
            camposNaoEnabled();
            codigoHabilitado = referenciaHabilitada = true;
            foco = QStringLiteral("CodProd");
        }
        define(B::Ok, true);
    } else if (Opcao == shell::ModoTela::Exclusao) {
        statusModo = QStringLiteral("Exclusão");
        if (ProdutoNaTela)
            excluiAgora = true;
        else {
            limpaCampos = true;
            camposNaoEnabled();
            codigoHabilitado = true;
            define(B::Ok, true);
            foco = QStringLiteral("CodProd");
        }
        ProdutoNaTela = false;
    } else if (Opcao == shell::ModoTela::Consulta) {
        statusModo = QStringLiteral("Consulta");
        statusDica = QStringLiteral("Tecle Tab para Localizar Pela Referência");
        ProdutoNaTela = false;
        limpaCampos = true;
        camposNaoEnabled();
        codigoHabilitado = referenciaHabilitada = true;
        define(B::Ok, true);
        foco = QStringLiteral("CodProd");
        campoPesquisado = QStringLiteral("Código");
    }
}

void TEstadoCadProd::PTestaPermissao()
{
    if (config.nivel == u"3") {
        define(B::Alt, true);
        define(B::Exc, true);
    } else if (config.nivel == u"2")
        define(B::Alt, true);
}

void TEstadoCadProd::produtoEncontrado()
{
    mostraProduto = true;
    limpaCampos = false;
    if (Opcao == shell::ModoTela::Consulta) {
        ProdutoNaTela = true;
        camposNaoEnabled();
        define(B::Ok, false);
        define(B::Anterior, true);
        define(B::Proximo, true);
        define(B::Exportar, config.exportar);
        define(B::IncluirFoto, true);
        PTestaPermissao();
        foco.clear();
    } else if (Opcao == shell::ModoTela::Alteracao) {
        ProdutoNaTela = true;
        camposEnabled();
        codigoHabilitado = false;
        foco = QStringLiteral("TipoProd");
    } else if (Opcao == shell::ModoTela::Exclusao)
        excluiAgora = true;
}

void TEstadoCadProd::abrePesquisa()
{
    statusModo = QStringLiteral("Pesquisa");
    statusDica.clear();
    pesquisaVisivel = true;
    ProdutoNaTela = true;
    campoPesquisado = QStringLiteral("Descrição");
    foco = QStringLiteral("EdtPesquisa");
}

void TEstadoCadProd::VoltaCons()
{
    Opcao = shell::ModoTela::Pesquisa;
    statusModo = QStringLiteral("Consulta");
    statusDica.clear();
    pesquisaVisivel = false;
    ProdutoNaTela = true;
    mostraProduto = true;
    limpaCampos = false;
    camposNaoEnabled();
    for (B b : {B::Inc, B::Pesq, B::Lista, B::Procura, B::Cons, B::Ok, B::Alt, B::Exc})
        define(b, false);
    PTestaPermissao();
    define(B::CalculaCusto, true);
    define(B::OutrosFornecedores, true);
    define(B::Cancelar, true);
    define(B::Anterior, true);
    define(B::Proximo, true);
    define(B::DadosEstatisticos, true);
    define(B::Exportar, config.exportar);
    foco.clear();
}

void TEstadoCadProd::PVoltarDaPesquisa()
{
    pesquisaVisivel = false;
    ProdutoNaTela = false;
    statusModo.clear();
    statusDica.clear();
    HabilitaOpcao();
}

void TEstadoCadProd::aposGravacao()
{
    if (Opcao == shell::ModoTela::Inclusao) {
        define(B::Inc, true);
        clica(B::Inc);
        return;
    }
    if (Opcao == shell::ModoTela::Alteracao && veioDaConsulta) {
        VoltaCons();
        return;
    }
    if (Opcao == shell::ModoTela::Alteracao) {
        ProdutoNaTela = false;
        PExecutaOpcao();
    }
}

void TEstadoCadProd::PCancelaOperacao()
{
    ProdutoNaTela = false;
    veioDaConsulta = false;
    pesquisaVisivel = false;
    Opcao = shell::ModoTela::Nenhum;
    limpaCampos = true;
    mostraProduto = excluiAgora = false;
    statusModo.clear();
    statusDica.clear();
    HabilitaOpcao();
}

RespostaEsc TEstadoCadProd::esc(ListaAberta lista) const
{
    RespostaEsc r;
    switch (lista) {
    case ListaAberta::Local:
        r.limpa = QStringLiteral("CodLocal");
        r.foco = {QStringLiteral("EstMaximo")};
        return r;
    case ListaAberta::ClasFisc:
        r.limpa = QStringLiteral("CodClasFis");
        r.foco = {QStringLiteral("AliqIPI"), QStringLiteral("SubsTrib"), QStringLiteral("AliqIcmsReg00")};
        return r;
    case ListaAberta::SubGrupo:
        r.limpa = QStringLiteral("CodSubGrupo");
        return r;
    case ListaAberta::Segmento:
        r.limpa = QStringLiteral("Segmento");
        return r;
    case ListaAberta::Mensagem00:
    case ListaAberta::Mensagem01:
    case ListaAberta::Mensagem02: {
        const int n = int(lista) - int(ListaAberta::Mensagem00);
        r.limpa = QStringLiteral("Mensagem0%1").arg(n);
        r.foco = {QStringLiteral("AliqIcmsReg0%1").arg(n + 1)};
        return r;
    }
    case ListaAberta::Mensagem03:
        r.limpa = QStringLiteral("Mensagem03");
        r.foco = {QStringLiteral("CodFabric")};
        r.pagina = QStringLiteral("Preços/&Fornecedores");
        return r;
    case ListaAberta::TipoProd:
        r.limpa = QStringLiteral("TipoProd");
        r.foco = {QStringLiteral("TipoProd")};
        break;
    case ListaAberta::Nenhuma:
        break;
    }
    if (pesquisaVisivel) {
        r.voltaPesquisa = true;
        return r;
    }
    if (Opcao == shell::ModoTela::Nenhum) {
        // Level "0" (no Inclusão, not a consulting level) leaves Esc inert.
        r.fecha = habilitado(B::Inc) || config.nivel == u"1";
        return r;
    }
    r.pergunta = perguntaAbandono();
    r.encerra = true;
    return r;
}

bool TEstadoCadProd::teclaFuncao(int numero, bool naPaginaPrecos, BotaoProduto &botao) const
{
    switch (numero) {
    case 2:
        botao = B::Inc;
        break;
    case 3:
        botao = B::Alt;
        break;
    case 4:
        botao = B::Exc;
        break;
    case 5:
        botao = B::Cons;
        break;
    case 6:
        botao = B::Lista;
        break;
    case 7:
        botao = B::Procura;
        break;
    case 8:
        botao = B::Pesq;
        break;
    case 9:
        botao = B::DadosEstatisticos;
        break;
    case 11:
        botao = B::CalculaCusto;
        break;
    case 12:
        if (!naPaginaPrecos || Opcao == shell::ModoTela::Inclusao)
            return false;
        botao = B::OutrosFornecedores;
        break;
    default:
        return false;
    }
    return habilitado(botao);
}

bool TEstadoCadProd::estoqueLocalHabilitado(bool codigoPreenchido) const
{
    if (!config.estoqueLocal)
        return false;
    return (codigoHabilitado && codigoPreenchido) || Opcao == shell::ModoTela::Pesquisa ||
           Opcao == shell::ModoTela::Consulta || Opcao == shell::ModoTela::Inclusao ||
           (Opcao == shell::ModoTela::Alteracao && ProdutoNaTela);
}

} // namespace produtos
