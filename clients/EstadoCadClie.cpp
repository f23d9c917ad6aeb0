#include "clients/EstadoCadClie.h"

namespace clientes {

using B = BotaoCliente;

QDate FValidadeProposta(const QDate &dataMov, int dias)
{
    return dias > 0 && dataMov.isValid() ? dataMov.addDays(dias) : QDate();
}

bool TEstadoCadClie::entradaChave() const
{
    using shell::ModoTela;
    return (ModoCliente == ModoTela::Alteracao || ModoCliente == ModoTela::Exclusao ||
            ModoCliente == ModoTela::Consulta) &&
           !ClienteNaTela && !camposHabilitados &&
           (codigoHabilitado || cnpjHabilitado || fantasiaHabilitado || foneHabilitado);
}

CampoChaveCliente TEstadoCadClie::campoChave() const
{
    if (!entradaChave())
        return CampoChaveCliente::Nenhum;
    if (BuscaPorFone)
        return CampoChaveCliente::Fone;
    if (BuscaPorFantasia)
        return CampoChaveCliente::Fantasia;
    if (BuscaPorCnpj && !codigoHabilitado)
        return CampoChaveCliente::CnpjCpf;
    return CampoChaveCliente::Codigo;
}

void TEstadoCadClie::limpaBusca()
{
    BuscaPorCnpj = BuscaPorFantasia = BuscaPorFone = false;
    cnpjSemMascara = false;
}

void TEstadoCadClie::camposEnabled()
{
    camposHabilitados = true;
    codigoHabilitado = cnpjHabilitado = fantasiaHabilitado = foneHabilitado = true;
    bloqueadoHabilitado = !config.bloqueiaNovoCliente;
    desativadoHabilitado = config.podeDesativar;
}

void TEstadoCadClie::camposNaoEnabled()
{
    camposHabilitados = false;
    codigoHabilitado = cnpjHabilitado = fantasiaHabilitado = foneHabilitado = false;
    bloqueadoHabilitado = desativadoHabilitado = false;
}

void TEstadoCadClie::HabilitaOpcao()
{
    // From the search grid the focus only goes back to the search text.
    if (pesquisaVisivel && statusModo == u"Pesquisa" && habilitado(B::Pesq)) {
        foco = QStringLiteral("EdtPesquisa");
        return;
    }
    statusModo.clear();
    statusDica.clear();
    ModoCliente = shell::ModoTela::Nenhum;
    ClienteNaTela = false;
    limpaBusca();
    camposNaoEnabled();
    for (B b : {B::Ok, B::Imprimir, B::Cancelar, B::Proximo, B::Anterior, B::Exportar, B::Importar,
                B::Receitas, B::CopiaDados, B::IncluirFoto, B::FichaCadastral, B::Voltar})
        define(b, false);
    define(B::Procura, true);
    define(B::Etiqueta, true);
    define(B::Sair, true);
    const QString &n = config.nivel;
    const bool total = n == u"3", parcial = n == u"2", consulta = n == u"1";
    define(B::Inc, total || parcial);
    define(B::Alt, total || (parcial && !config.bloqAltCliNivel2));
    define(B::Exc, total);
    define(B::Cons, total || parcial || consulta);
    define(B::Pesq, total || parcial || consulta);
    define(B::Lista, total || parcial);
    if (!total && !parcial && !consulta) {
        // Level "0": the access routine disables every button of the form.
        m_botoes.fill(false);
        define(B::Sair, true);
        foco.clear();
        return;
    }
    foco = consulta ? QStringLiteral("BtCons") : QStringLiteral("BtInc");
    pagina = QStringLiteral("Dados Iniciais");
}

void TEstadoCadClie::clica(B b)
{
    if (!habilitado(b))
        return;
    switch (b) {
    case B::Inc:
        ModoCliente = shell::ModoTela::Inclusao;
        break;
    case B::Alt:
        ModoCliente = shell::ModoTela::Alteracao;
        break;
    case B::Exc:
        ModoCliente = shell::ModoTela::Exclusao;
        break;
    case B::Cons:
        ModoCliente = shell::ModoTela::Consulta;
        break;
    case B::Pesq:
        abrePesquisa();
        return;
    case B::Voltar:
        BtVoltarClick();
        return;
    default:
        return;
    }
    PExecutaOpcao();
}

void TEstadoCadClie::estadoEntradaChave()
{
    camposNaoEnabled();
    define(B::Ok, true);
    define(B::Imprimir, false);
    codigoHabilitado = true;
    cnpjHabilitado = true;
    BuscaPorCnpj = true;
    BuscaPorFantasia = BuscaPorFone = false;
    pagina = QStringLiteral("Dados Iniciais");
    foco = QStringLiteral("CodCliente");
}

void TEstadoCadClie::PExecutaOpcao()
{
    define(B::Cancelar, true);
    define(B::Ok, ModoCliente != shell::ModoTela::Consulta);
    for (B b : {B::Alt, B::Exc, B::Cons, B::Pesq, B::Inc, B::Lista, B::Procura, B::Etiqueta, B::Anterior,
                B::Proximo, B::Receitas, B::Exportar})
        define(b, false);
    if (shell::FModoGrava(ModoCliente))
        define(B::CopiaDados, false);
    pagina = QStringLiteral("Dados Iniciais");
    if (ModoCliente == shell::ModoTela::Inclusao) {
        statusModo = QStringLiteral("Inclusão");
        statusDica.clear();
        ClienteNaTela = false;
        limpaBusca();
        camposEnabled();
        desativadoHabilitado = false;
        bloqueadoMarcadoNaInclusao = config.bloqueiaNovoCliente;
        define(B::Ok, true);
        define(B::Importar, true);
        define(B::Imprimir, false);
        define(B::CopiaDados, config.receitasVisivel);
        define(B::IncluirFoto, false);
        codigoHabilitado = config.codigoDigitado;
        foco = config.codigoDigitado ? QStringLiteral("CodCliente")
               : bloqueadoHabilitado ? QStringLiteral("CliBloqueado")
                                     : QStringLiteral("Dt_Cadastro");
        dtValCad = FValidadeProposta(config.dataMov, config.validadeCadastro);
        dtValCadHabilitado = !dtValCad.isValid();
        return;
    }
    statusDica = QStringLiteral("Para procurar pelo CNPJ/CPF tecle F7");
    if (ModoCliente == shell::ModoTela::Alteracao) {
        statusModo = QStringLiteral("Alteração");
        if (ClienteNaTela) {
            camposEnabled();
            codigoHabilitado = false;
            define(B::Ok, true);
            define(B::Imprimir, true);
            foco = bloqueadoHabilitado ? QStringLiteral("CliBloqueado") : QStringLiteral("Dt_Cadastro");
        } else {
            estadoEntradaChave();
        }
        dtValCadHabilitado = true;
        return;
    }
    if (ModoCliente == shell::ModoTela::Exclusao) {
        statusModo = QStringLiteral("Exclusão");
        if (!ClienteNaTela)
            estadoEntradaChave();
        return;
    }
    if (ModoCliente == shell::ModoTela::Consulta) {
        statusModo = QStringLiteral("Consulta");
        estadoEntradaChave();
        define(B::Ok, true); // Ok confirms the typed key
    }
}

void TEstadoCadClie::PTestaPermissao()
{
    if (config.nivel == u"3") {
        define(B::Alt, true);
        define(B::Exc, true);
    } else if (config.nivel == u"2") {
        define(B::Alt, !config.bloqAltCliNivel2);
    }
}

bool TEstadoCadClie::F7()
{
    if (!entradaChave())
        return false;
    // Searching by another field is a consultation; the mode's name stays in the status bar.
    ModoCliente = shell::ModoTela::Consulta;
    pagina = QStringLiteral("Dados Iniciais");
    if (codigoHabilitado) {
        cnpjHabilitado = true;
        cnpjSemMascara = true;
        codigoHabilitado = fantasiaHabilitado = false;
        BuscaPorCnpj = true;
        BuscaPorFantasia = false;
        foco = QStringLiteral("CGCCPF");
        statusDica = QStringLiteral("Para procurar pelo nome fantasia tecle F7");
    } else if (fantasiaHabilitado) {
        foneHabilitado = true;
        fantasiaHabilitado = cnpjHabilitado = codigoHabilitado = false;
        BuscaPorCnpj = BuscaPorFantasia = false;
        BuscaPorFone = true;
        foco = QStringLiteral("Fone");
        statusDica = QStringLiteral("Para procurar pelo código tecle F7");
    } else if (cnpjHabilitado) {
        fantasiaHabilitado = true;
        cnpjHabilitado = codigoHabilitado = false;
        cnpjSemMascara = false;
        BuscaPorCnpj = false;
        BuscaPorFantasia = true;
        foco = QStringLiteral("NomeFantasia");
        statusDica = QStringLiteral("Para procurar pelo telefone tecle F7");
    } else if (foneHabilitado) {
        codigoHabilitado = true;
        foneHabilitado = cnpjHabilitado = false;
        BuscaPorFone = false;
        foco = QStringLiteral("CodCliente");
        statusDica = QStringLiteral("Para procurar pelo CNPJ/CPF tecle F7");
    }
    return true;
}

bool TEstadoCadClie::clienteEncontrado(const QDate &validade, bool porBusca)
{
    limpaBusca();
    if (porBusca)
        ClienteNaTela = true;
    if (ModoCliente == shell::ModoTela::Alteracao) {
        camposEnabled();
        codigoHabilitado = false;
        define(B::Ok, true);
        define(B::Imprimir, true);
        foco = bloqueadoHabilitado ? QStringLiteral("CliBloqueado") : QStringLiteral("Dt_Cadastro");
        // A validity not reached yet cannot be changed.
        dtValCadHabilitado =
            !(validade.isValid() && config.validadeCadastro > 0 && config.dataMov < validade);
        return false;
    }
    if (ModoCliente == shell::ModoTela::Exclusao)
        return true;
    // Consulta (and Pesquisa): shown read-only; the key hint no longer applies.
    statusDica.clear();
    camposNaoEnabled();
    define(B::Ok, false);
    PTestaPermissao();
    define(B::IncluirFoto, true);
    define(B::CopiaDados, config.receitasVisivel);
    define(B::Anterior, true);
    define(B::Proximo, true);
    define(B::Imprimir, true);
    define(B::Receitas, config.receitasVisivel);
    define(B::FichaCadastral, config.exibeFichaCadastral);
    foco = QStringLiteral("BtProximo");
    ClienteNaTela = true;
    return false;
}

void TEstadoCadClie::abrePesquisa()
{
    statusModo = QStringLiteral("Pesquisa");
    pesquisaVisivel = true;
    ClienteNaTela = true;
    limpaBusca();
    define(B::Voltar, true); // the way back from the grid, by click or Esc
    foco = QStringLiteral("EdtPesquisa");
}

void TEstadoCadClie::escolhePesquisa(bool achou)
{
    pesquisaVisivel = false;
    statusDica.clear();
    camposNaoEnabled();
    PTestaPermissao();
    if (!achou) {
        ModoCliente = shell::ModoTela::Nenhum;
        ClienteNaTela = false;
        pagina = QStringLiteral("Dados Iniciais");
        return;
    }
    ModoCliente = shell::ModoTela::Pesquisa;
    statusModo = QStringLiteral("Pesquisa");
    define(B::Cancelar, true);
    for (B b : {B::Inc, B::Pesq, B::Lista, B::Cons, B::Procura, B::Etiqueta, B::Ok})
        define(b, false);
    for (B b : {B::Imprimir, B::CopiaDados, B::IncluirFoto, B::Anterior, B::Proximo})
        define(b, true);
    define(B::FichaCadastral, config.exibeFichaCadastral);
    foco = QStringLiteral("BtCancelar");
    ClienteNaTela = true;
}

void TEstadoCadClie::BtVoltarClick()
{
    ClienteNaTela = false;
    pesquisaVisivel = false;
    statusModo.clear();
    statusDica.clear();
    HabilitaOpcao();
}

void TEstadoCadClie::aposGravacao()
{
    if (ModoCliente == shell::ModoTela::Inclusao) {
        PExecutaOpcao(); // the next client
        return;
    }
    if (ClienteNaTela) {
        HabilitaOpcao();
        return;
    }
    PExecutaOpcao(); // Alteração: the next code
}

void TEstadoCadClie::aposExclusao()
{
    if (ClienteNaTela)
        HabilitaOpcao();
    else
        PExecutaOpcao();
}

bool TEstadoCadClie::esc()
{
    if (pesquisaVisivel) {
        BtVoltarClick();
        return false;
    }
    if (ModoCliente != shell::ModoTela::Nenhum) {
        ModoCliente = shell::ModoTela::Nenhum;
        ClienteNaTela = false;
        HabilitaOpcao();
        pagina = QStringLiteral("Dados Iniciais");
        return false;
    }
    return !ClienteNaTela && habilitado(B::Cons);
}

} // namespace clientes
