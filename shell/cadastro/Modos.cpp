#include "shell/cadastro/Modos.h"

#include <algorithm>

namespace shell {

namespace {

struct ModoLetra
{
    ModoTela modo;
    const char *letra;
    Botao botao;
};
constexpr ModoLetra modosLetras[] = {
    {ModoTela::Inclusao, "I", Botao::Incluir}, {ModoTela::Alteracao, "A", Botao::Alterar},
    {ModoTela::Exclusao, "E", Botao::Excluir}, {ModoTela::Consulta, "C", Botao::Consulta},
    {ModoTela::Lista, "L", Botao::Lista},      {ModoTela::Pesquisa, "P", Botao::Pesquisa},
};

} // namespace

QString FLetraModo(ModoTela modo)
{
    for (const ModoLetra &m : modosLetras)
        if (m.modo == modo)
            return QString::fromLatin1(m.letra);
    return {};
}

ModoTela FModoDaLetra(const QString &letra)
{
    for (const ModoLetra &m : modosLetras)
        if (letra == QLatin1String(m.letra))
            return m.modo;
    return ModoTela::Nenhum;
}

std::optional<ModoTela> FModoDoBotao(Botao b)
{
    for (const ModoLetra &m : modosLetras)
        if (m.botao == b)
            return m.modo;
    return std::nullopt;
}

bool FNivelPermiteBotao(const QString &nivel, Botao b)
{
    if (nivel == QLatin1String("3"))
        return true;
    if (nivel == QLatin1String("2"))
        return b != Botao::Excluir;
    if (nivel == QLatin1String("1"))
        return b == Botao::Consulta || b == Botao::Pesquisa;
    return false;
}

const std::vector<LinhaEstadoCadastro> &tabelaEstadosCadastro()
{
    using E = EstadoCadastro;
    // state, Ok, Cancelar, Anterior/Próximo, Voltar, inputs, key control
    static const std::vector<LinhaEstadoCadastro> tabela{
        {E::Ocioso, false, false, false, false, false, false},
        {E::InclusaoAntesDaChave, true, true, false, false, false, true},
        {E::InclusaoComChave, true, true, false, false, true, false},
        {E::InclusaoAberta, true, true, false, false, true, true},
        {E::AguardaChave, true, true, false, false, false, true},
        {E::AlteracaoComRegistro, true, true, false, false, true, false},
        // A found record is browsed with Anterior/Próximo, as after a search.
        {E::ConsultaComRegistro, false, true, true, false, false, false},
        {E::PesquisaGrade, false, false, false, true, false, false},
        {E::PesquisaEscolhida, false, true, true, false, false, false},
    };
    return tabela;
}

const LinhaEstadoCadastro &linhaEstado(EstadoCadastro e)
{
    for (const auto &l : tabelaEstadosCadastro())
        if (l.estado == e)
            return l;
    return tabelaEstadosCadastro().front();
}

const std::vector<TransicaoCadastro> &tabelaTransicoesCadastro()
{
    using E = EstadoCadastro;
    using M = ModoTela;
    static const std::vector<TransicaoCadastro> tabela{
        {E::Ocioso, Botao::Incluir, M::Inclusao},
        {E::Ocioso, Botao::Alterar, M::Alteracao},
        {E::Ocioso, Botao::Excluir, M::Exclusao},
        {E::Ocioso, Botao::Consulta, M::Consulta},
        {E::Ocioso, Botao::Lista, M::Lista},
        {E::Ocioso, Botao::Pesquisa, M::Pesquisa},
        // The record found is altered, deleted or listed from where it is.
        {E::ConsultaComRegistro, Botao::Alterar, M::Alteracao},
        {E::ConsultaComRegistro, Botao::Excluir, M::Exclusao},
        {E::ConsultaComRegistro, Botao::Lista, M::Lista, true},
        {E::PesquisaEscolhida, Botao::Alterar, M::Alteracao},
        {E::PesquisaEscolhida, Botao::Excluir, M::Exclusao},
    };
    return tabela;
}

namespace {

const std::vector<TransicaoCadastro> &transicoesDe(const OpcoesMaquina &opcoes)
{
    return opcoes.transicoes.empty() ? tabelaTransicoesCadastro() : opcoes.transicoes;
}

std::optional<ModoTela> transicao(const std::vector<TransicaoCadastro> &t, EstadoCadastro de, Botao b)
{
    if (b == Botao::Cancelar || b == Botao::Voltar)
        return ModoTela::Nenhum;
    const auto it = std::find_if(t.begin(), t.end(),
                                 [&](const TransicaoCadastro &x) { return x.de == de && x.botao == b; });
    if (it == t.end())
        return std::nullopt;
    return it->para;
}

bool habilitado(const std::vector<TransicaoCadastro> &t, EstadoCadastro e, Botao b, const QString &nivel)
{
    const LinhaEstadoCadastro &l = linhaEstado(e);
    switch (b) {
    case Botao::Ok:
        return l.ok;
    case Botao::Cancelar:
        return l.cancelar;
    case Botao::Anterior:
    case Botao::Proximo:
        return l.anteriorProximo;
    case Botao::Voltar:
        return l.voltar;
    case Botao::Sair:
        return true;
    default:
        break;
    }
    for (const TransicaoCadastro &x : t)
        if (x.de == e && x.botao == b)
            return x.semNivel || FNivelPermiteBotao(nivel, b);
    return false;
}

} // namespace

std::optional<ModoTela> FTransicaoCadastro(EstadoCadastro de, Botao b)
{
    return transicao(tabelaTransicoesCadastro(), de, b);
}

bool FBotaoHabilitado(EstadoCadastro e, Botao b, const QString &nivel)
{
    return habilitado(tabelaTransicoesCadastro(), e, b, nivel);
}

std::optional<Botao> OpcoesMaquina::botaoDaTecla(int numero) const
{
    for (int b = 0; b < QuantidadeBotoes; ++b)
        if (numero > 0 && tecla(Botao(b)) == numero)
            return Botao(b);
    return std::nullopt;
}

std::optional<ModoTela> FTransicaoCadastro(const OpcoesMaquina &opcoes, EstadoCadastro de, Botao b)
{
    if (!opcoes.temBotao(b))
        return std::nullopt;
    return transicao(transicoesDe(opcoes), de, b);
}

bool OpcoesMaquina::negado(const QString &nivel, Botao b) const
{
    return std::any_of(negados.begin(), negados.end(),
                       [&](const BotaoNegado &n) { return n.botao == b && n.nivel == nivel; });
}

bool FBotaoHabilitado(const OpcoesMaquina &opcoes, EstadoCadastro e, Botao b, const QString &nivel)
{
    return opcoes.temBotao(b) && !opcoes.negado(nivel, b) && habilitado(transicoesDe(opcoes), e, b, nivel);
}

} // namespace shell
