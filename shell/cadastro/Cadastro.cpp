#include "shell/cadastro/Cadastro.h"

#include "shell/db/UnidadeTrabalho.h"

#include "shell/cadastro/CodigoNovo.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/db/TextosGravados.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace shell {

// ---------------------------------------------------------------- description

Recusa avisosDoRegistro(const QStringList &avisos)
{
    Recusa r;
    for (const QString &a : avisos)
        r.avisa(a, TipoMensagem::Aviso, QStringLiteral("Atenção"));
    return r;
}

Recusa recusaDoRegistro(const QString &texto, const QString &campo, const QStringList &avisos)
{
    Recusa r = avisosDoRegistro(avisos);
    r.texto = texto;
    r.campo = campo;
    r.tipo = TipoMensagem::Informacao;
    r.titulo = QStringLiteral("Informação");
    return r;
}

int larguraCodigoPadrao(const QString &campo)
{
    static const std::map<QString, int> larguras{
        {QStringLiteral("CODEMPRESA"), 2}, {QStringLiteral("CODVENDEDOR"), 4},
        {QStringLiteral("CODGRADE"), 4},   {QStringLiteral("CODPROD"), 6},
        {QStringLiteral("CODCLIENTE"), 8}, {QStringLiteral("NUMPEDIDO"), 8},
    };
    auto it = larguras.find(campo.toUpper());
    return it == larguras.end() ? 0 : it->second;
}

void PSeparaEntidade(const QString &texto, QString &entidade, QString &genero)
{
    entidade = texto;
    genero = QStringLiteral("o");
    const auto p = texto.indexOf(QLatin1Char(';'));
    if (p >= 0) {
        entidade = texto.left(p);
        genero = texto.mid(p + 1, 1);
    }
}

QString FMensagemChaveEmBranco(const QString &entidade, const QString &genero)
{
    // The rule writes the gender letter itself before "código": "A código da tabela ...".
    return FMaiusculas(genero) + QStringLiteral(" código d") + FMinusculas(genero) + QLatin1Char(' ') +
           FMinusculas(entidade) + QStringLiteral(" não pode ficar em branco!");
}

QString FMensagemChaveJaCadastrada(const QString &entidade, const QString &genero)
{
    return entidade + QStringLiteral(" já cadastrad") + FMinusculas(genero) + QLatin1Char('!');
}

QString FMensagemChaveNaoCadastrada(const QString &entidade, const QString &genero)
{
    return entidade + QStringLiteral(" não cadastrad") + FMinusculas(genero) + QLatin1Char('!');
}

// ---------------------------------------------------------------- state table

// ---------------------------------------------------------------- machine

namespace {

// The register's text for a mode asked on an empty table; empty: not checked.
QString mensagemTabelaVazia(const MensagensCadastro &m, Botao b)
{
    const std::optional<ModoTela> modo = FModoDoBotao(b);
    if (!modo || *modo == ModoTela::Inclusao)
        return {};
    if (const auto propria = m.tabelaVaziaPorModo.find(FLetraModo(*modo));
        propria != m.tabelaVaziaPorModo.end())
        return propria->second;
    return b == Botao::Lista ? QString() : m.tabelaVazia;
}

// A register that words the database's refusals shows them after its own lead.
[[noreturn]] void relancaErroBanco(const MensagensCadastro &m, ModoTela modo)
{
    try {
        throw;
    } catch (const db::ErroDeadlock &) {
        // The user stopped retrying: never the engine's text.
        throw ErroNegocio(kMensagemConcorrencia);
    } catch (const db::ErroBanco &e) {
        const auto lead = m.erroBanco.find(FLetraModo(modo));
        if (lead == m.erroBanco.end())
            throw;
        throw ErroNegocio(lead->second + e.mensagem());
    }
}

} // namespace

TMaquinaCadastro::TMaquinaCadastro(GanchosCadastro &ganchos) : m_ganchos(ganchos) {}

// A save or deletion is one unit of work: a lock conflict (another workstation saving the same
// rows) rolls it back and runs it again whole, as shell::PExecutaUnidade does. A register whose
// writer owns its unit is left to it.
void TMaquinaCadastro::emUnidade(const std::function<void()> &escritas)
{
    if (m_ganchos.escritaPropria()) {
        escritas();
        return;
    }
    EsperaDeadlock espera;
    std::optional<db::Conexao::MarcaUnidade> marca;
    if (db::Conexao *c = m_ganchos.conexaoDaTransacao())
        marca.emplace(*c);
    executaComRetentativa(
        [&] {
            m_ganchos.iniciaTransacao();
            try {
                escritas();
                m_ganchos.confirmaTransacao();
            } catch (...) {
                m_ganchos.desfazTransacao();
                throw;
            }
        },
        m_ganchos.esperaConflito() ? *m_ganchos.esperaConflito() : espera);
}

void TMaquinaCadastro::PConfiguraCadastro(const QString &entidade, bool chaveDigitada)
{
    PSeparaEntidade(entidade, m_entidade, m_genero);
    m_chaveDigitada = chaveDigitada;
}

bool TMaquinaCadastro::FNivelTotal()
{
    return m_ganchos.nivelAcesso() == QLatin1String("3");
}

bool TMaquinaCadastro::FNivelAlteracao()
{
    return FNivelTotal() || m_ganchos.nivelAcesso() == QLatin1String("2");
}

bool TMaquinaCadastro::FNivelConsulta()
{
    return FNivelAlteracao() || m_ganchos.nivelAcesso() == QLatin1String("1");
}

void TMaquinaCadastro::PAplicaNivelAcesso()
{
    m_registroSelecionado = false;
    m_botoes[Botao::Ok] = false;
    m_botoes.anteriorProximoVisiveis = false;
    const QString nivel = m_ganchos.nivelAcesso();
    if (nivel == QLatin1String("3") || nivel == QLatin1String("2")) {
        for (Botao b :
             {Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Consulta, Botao::Pesquisa, Botao::Lista})
            m_botoes[b] = true;
        if (nivel == QLatin1String("2"))
            m_botoes[Botao::Excluir] = false;
        else
            status({});
        m_botoes[Botao::Cancelar] = false;
        publica();
        m_ganchos.focaBotao(Botao::Incluir);
    } else if (nivel == QLatin1String("1")) {
        for (Botao b : {Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Lista})
            m_botoes[b] = false;
        m_botoes[Botao::Consulta] = true;
        m_botoes[Botao::Pesquisa] = true;
        m_botoes[Botao::Cancelar] = false;
        publica();
        m_ganchos.focaBotao(Botao::Consulta);
    } else {
        publica();
    }
}

void TMaquinaCadastro::FormShow()
{
    m_modo = ModoTela::Nenhum;
    PExecutaOpcao();
}

void TMaquinaCadastro::clica(Botao b)
{
    switch (b) {
    case Botao::Ok:
    case Botao::Anterior:
    case Botao::Proximo:
        if (!m_opcoes.temBotao(b))
            return; // the register has no such button
        if (b == Botao::Ok)
            BtOkClick();
        else if (b == Botao::Anterior)
            m_ganchos.registroAnterior();
        else
            m_ganchos.proximoRegistro();
        return;
    case Botao::Sair:
        return;
    default:
        break;
    }
    if (m_opcoes.negado(m_ganchos.nivelAcesso(), b))
        return; // not for this user's level on this register
    const std::optional<ModoTela> para = FTransicaoCadastro(m_opcoes, m_estado, b);
    if (!para)
        return; // not offered in this state
    const bool pedeRegistro =
        b == Botao::Alterar || b == Botao::Excluir || b == Botao::Consulta || b == Botao::Pesquisa;
    if ((pedeRegistro || b == Botao::Incluir) && !m_mensagens.mestreVazio.isEmpty() &&
        m_ganchos.tabelaMestreVazia()) {
        m_ganchos.avisaRecusa(
            Recusa::de(m_mensagens.mestreVazio)
                .comTitulo(tituloAvisos(QStringLiteral("Atenção!"), m_mensagens.mestreVazio)));
        return;
    }
    if (const QString vazia = mensagemTabelaVazia(m_mensagens, b);
        !vazia.isEmpty() && m_ganchos.tabelaVazia()) {
        m_ganchos.avisaRecusa(Recusa::de(vazia).comTitulo(tituloAvisos(QStringLiteral("Atenção!"), vazia)));
        return;
    }
    if (*para != ModoTela::Nenhum && m_ganchos.recusaModo(b))
        return;
    m_modo = *para;
    PExecutaOpcao();
}

QString FNomeBotao(Botao b)
{
    static const char *const nomes[QuantidadeBotoes] = {"BtIncluir",  "BtAlterar",  "BtExcluir", "BtConsulta",
                                                        "BtLista",    "BtPesquisa", "BtOk",      "BtCancelar",
                                                        "BtAnterior", "BtProximo",  "BtVoltar",  "BtSair"};
    return QLatin1String(nomes[std::size_t(b)]);
}

int FPosicaoNaBarra(const DescricaoCadastro &d, Botao b)
{
    if (d.barra.empty())
        return int(b);
    for (std::size_t i = 0; i < d.barra.size(); ++i)
        if (d.barra[i].proprio.isEmpty() && d.barra[i].botao == b)
            return int(i);
    return -1;
}

QString FNomeBotao(const DescricaoCadastro &d, Botao b)
{
    const int i = d.barra.empty() ? -1 : FPosicaoNaBarra(d, b);
    return i >= 0 && !d.barra[std::size_t(i)].nome.isEmpty() ? d.barra[std::size_t(i)].nome : FNomeBotao(b);
}

OpcoesMaquina FOpcoesMaquina(const DescricaoCadastro &d,
                             const std::function<bool(const QString &)> &varianteLigada)
{
    OpcoesMaquina o;
    if (!d.barra.empty()) {
        for (int b = 0; b < QuantidadeBotoes; ++b) {
            const int i = FPosicaoNaBarra(d, Botao(b));
            o.tem[std::size_t(b)] = i >= 0;
            if (i >= 0 && d.barra[std::size_t(i)].tecla >= 0)
                o.teclas[std::size_t(b)] = d.barra[std::size_t(i)].tecla;
        }
    }
    o.transicoes = d.transicoes;
    o.chaveComCampos = d.chaveComCampos;
    o.ociosoAposGravar = d.ociosoAposGravar;
    o.ociosoAposAlterar = d.ociosoAposAlterar;
    o.ociosoAposExcluir = d.ociosoAposExcluir;
    o.registroAposAlterar = d.registroAposAlterar;
    o.ociosoAposNaTela = d.ociosoAposNaTela;
    for (const BotaoNegado &n : d.negados)
        if (n.variante.isEmpty() || (varianteLigada && varianteLigada(n.variante)))
            o.negados.push_back(n);
    return o;
}

bool FTeclaDaMaquina(int numero)
{
    return FTeclaDaMaquina(OpcoesMaquina{}, numero);
}

bool FTeclaDaMaquina(const OpcoesMaquina &opcoes, int numero)
{
    return opcoes.botaoDaTecla(numero).has_value();
}

bool TMaquinaCadastro::teclaFuncao(int numero)
{
    const std::optional<Botao> b = m_opcoes.botaoDaTecla(numero);
    if (!b)
        return false;
    if (m_botoes[*b])
        clica(*b);
    return true;
}

bool TMaquinaCadastro::FPodeFechar()
{
    if (m_modo == ModoTela::Nenhum)
        return true;
    clica(Botao::Cancelar);
    return false;
}

void TMaquinaCadastro::PExecutaOpcao()
{
    switch (m_modo) {
    case ModoTela::Nenhum:
        modoInicial();
        break;
    case ModoTela::Inclusao:
        modoInclusao();
        break;
    case ModoTela::Exclusao:
        modoExclusao();
        break;
    case ModoTela::Alteracao:
        modoAlteracao();
        break;
    case ModoTela::Consulta:
        modoConsulta();
        break;
    case ModoTela::Lista:
        modoLista();
        break;
    case ModoTela::Pesquisa:
        modoPesquisa();
        break;
    }
}

void TMaquinaCadastro::PAtivaBotoes(bool ocioso)
{
    m_botoes[Botao::Incluir] = FPodeIncluir() && ocioso;
    m_botoes[Botao::Alterar] = FPodeAlterar() && ocioso;
    m_botoes[Botao::Excluir] = FPodeExcluir() && ocioso;
    m_botoes[Botao::Consulta] = FNivelConsulta() && ocioso;
    m_botoes[Botao::Lista] = FPodeListar() && ocioso;
    m_botoes[Botao::Pesquisa] = FNivelConsulta() && ocioso;
    m_botoes[Botao::Ok] = !ocioso;
    m_botoes[Botao::Cancelar] = !ocioso;
    m_botoes[Botao::Anterior] = false;
    m_botoes[Botao::Proximo] = false;
    publica();
}

void TMaquinaCadastro::entradasLigadas(bool ligadas)
{
    m_entradas = ligadas;
    m_ganchos.habilitaCampos(ligadas);
    // The inputs include the key control.
    m_chave = ligadas;
}

void TMaquinaCadastro::chaveLigada(bool ligada)
{
    m_chave = ligada;
    m_ganchos.habilitaChave(ligada);
}

void TMaquinaCadastro::aplica(EstadoCadastro e)
{
    const LinhaEstadoCadastro &l = linhaEstado(e);
    m_estado = e;
    m_outraChave = 0;
    m_botoes[Botao::Ok] = l.ok;
    m_botoes[Botao::Cancelar] = l.cancelar;
    m_botoes[Botao::Anterior] = l.anteriorProximo;
    m_botoes[Botao::Proximo] = l.anteriorProximo;
    m_botoes[Botao::Voltar] = l.voltar;
    // The mode buttons the state offers (tabelaTransicoesCadastro), under the user's level.
    const QString nivel = m_ganchos.nivelAcesso();
    for (Botao b :
         {Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Consulta, Botao::Lista, Botao::Pesquisa})
        m_botoes[b] = FBotaoHabilitado(m_opcoes, e, b, nivel);
    entradasLigadas(l.entradas);
    chaveLigada(l.chave);
    publica();
}

void TMaquinaCadastro::publica()
{
    // A button the register has not, or denies the user's level, is never enabled.
    const QString nivel = m_opcoes.negados.empty() ? QString() : m_ganchos.nivelAcesso();
    for (int b = 0; b < QuantidadeBotoes; ++b)
        if (!m_opcoes.temBotao(Botao(b)) || m_opcoes.negado(nivel, Botao(b)))
            m_botoes[Botao(b)] = false;
    m_ganchos.mostraBotoes(m_botoes);
}

void TMaquinaCadastro::status(const QString &texto)
{
    m_textoEstado = texto;
    m_ganchos.mostraEstado(texto);
}

void TMaquinaCadastro::modoInicial()
{
    m_ganchos.limpaCampos();
    PAtivaBotoes(true);
    m_registroSelecionado = false;
    m_ganchos.mostraGrade(false);
    aplica(EstadoCadastro::Ocioso);
    m_ganchos.focaBotao(Botao::Incluir);
    status({});
}

void TMaquinaCadastro::modoInclusao()
{
    m_ganchos.limpaCampos();
    m_ganchos.preenchePadroes();
    PAtivaBotoes(false);
    if (m_chaveDigitada && m_opcoes.chaveComCampos) {
        aplica(EstadoCadastro::InclusaoAberta);
        m_ganchos.focaChave();
    } else if (m_chaveDigitada) {
        aplica(EstadoCadastro::InclusaoAntesDaChave);
        m_ganchos.focaChave();
    } else {
        aplica(EstadoCadastro::InclusaoComChave);
        m_ganchos.focaCampoSeguinte();
    }
    status(QStringLiteral("Inclusão"));
}

void TMaquinaCadastro::modoAlteracao()
{
    PAtivaBotoes(false);
    m_alteraNaTela = m_registroSelecionado;
    if (m_registroSelecionado) {
        m_registroSelecionado = false;
        m_ganchos.focaChave();
        aplica(EstadoCadastro::AlteracaoComRegistro);
        m_ganchos.focaCampoSeguinte();
    } else {
        m_ganchos.limpaCampos();
        aplica(EstadoCadastro::AguardaChave);
        m_ganchos.focaChave();
    }
    status(QStringLiteral("Alteração"));
}

void TMaquinaCadastro::modoExclusao()
{
    if (m_registroSelecionado) {
        m_registroSelecionado = false;
        const bool excluido = PExcluiRegistro();
        if (m_opcoes.ociosoAposExcluir || m_opcoes.ociosoAposNaTela) {
            m_modo = ModoTela::Nenhum; // asked or not, the deletion ends here
            modoInicial();
            return;
        }
        if (excluido && m_ganchos.vizinhoAposExclusao()) {
            if (m_ganchos.mostraVizinhoAposExclusao())
                navegaNoRegistro();
            else
                modoInicial(); // none left
            return;
        }
        PExecutaOpcao(); // still "E": ready for the next key
        return;
    }
    m_ganchos.limpaCampos();
    PAtivaBotoes(false);
    aplica(EstadoCadastro::AguardaChave);
    m_ganchos.focaChave();
    status(QStringLiteral("Exclusão"));
}

void TMaquinaCadastro::navegaNoRegistro()
{
    if (m_modo != ModoTela::Consulta) {
        m_modo = ModoTela::Consulta;
        status(QStringLiteral("Consulta"));
    }
    aplica(EstadoCadastro::ConsultaComRegistro);
    m_registroSelecionado = true;
    m_ganchos.focaBotao(Botao::Proximo);
}

void TMaquinaCadastro::modoConsulta()
{
    m_ganchos.limpaCampos();
    PAtivaBotoes(false);
    aplica(EstadoCadastro::AguardaChave);
    m_ganchos.focaChave();
    status(QStringLiteral("Consulta"));
}

void TMaquinaCadastro::modoLista()
{
    m_ganchos.limpaCampos();
    if (m_listaPorChave) {
        PAtivaBotoes(false);
        aplica(EstadoCadastro::AguardaChave);
        m_ganchos.focaChave();
        status(QStringLiteral("Listagem"));
        return;
    }
    entradasLigadas(false);
    PAtivaBotoes(false);
    status(QStringLiteral("Lista"));
    try {
        m_ganchos.imprimeLista();
    } catch (...) {
        clica(Botao::Cancelar);
        throw;
    }
    clica(Botao::Cancelar);
}

void TMaquinaCadastro::listaDaChave()
{
    entradasLigadas(false);
    try {
        m_ganchos.imprimeLista();
    } catch (...) {
        clica(Botao::Cancelar);
        throw;
    }
    PExecutaOpcao(); // Listagem again, for the next key
}

void TMaquinaCadastro::modoPesquisa()
{
    m_ganchos.limpaCampos();
    PAtivaBotoes(false);
    aplica(EstadoCadastro::PesquisaGrade);
    m_ganchos.mostraGrade(true);
    m_registroSelecionado = false;
    status(QStringLiteral("Pesquisa"));
}

void TMaquinaCadastro::informa(const QString &texto)
{
    m_ganchos.avisaRecusa(Recusa::de(texto, {}, TipoMensagem::Informacao)
                              .comTitulo(tituloAvisos(QStringLiteral("Informação"), texto)));
}

bool TMaquinaCadastro::FValidaChave()
{
    if (!m_chave)
        return true; // the key was accepted already
    const QString chave = m_ganchos.textoChave().trimmed();
    const bool listagem = m_listaPorChave && m_modo == ModoTela::Lista;
    if (listagem && chave.isEmpty()) {
        listaDaChave(); // all of them
        return false;
    }
    if (chave.isEmpty()) {
        informa(m_mensagens.chaveEmBranco.isEmpty() ? FMensagemChaveEmBranco(m_entidade, m_genero)
                                                    : m_mensagens.chaveEmBranco);
        m_ganchos.focaChave();
        return false;
    }
    if (m_ganchos.recusaChave()) {
        m_ganchos.focaChave();
        return false;
    }
    if (m_modo == ModoTela::Inclusao) {
        if (m_ganchos.localizaChave()) {
            informa(m_mensagens.chaveJaCadastrada.isEmpty() ? FMensagemChaveJaCadastrada(m_entidade, m_genero)
                                                            : m_mensagens.chaveJaCadastrada);
            m_ganchos.limpaChave();
            m_ganchos.focaChave();
            return false;
        }
        if (m_estado == EstadoCadastro::InclusaoAberta)
            return true; // the key stays open with the fields; Ok checks it again
        aplica(EstadoCadastro::InclusaoComChave);
        m_ganchos.focaCampoSeguinte();
        return true;
    }
    if (!m_ganchos.localizaChave()) {
        informa(m_mensagens.chaveNaoCadastrada.isEmpty() ? FMensagemChaveNaoCadastrada(m_entidade, m_genero)
                                                         : m_mensagens.chaveNaoCadastrada);
        m_ganchos.limpaChave();
        m_ganchos.focaChave();
        return false;
    }
    if (listagem) {
        listaDaChave();
        return false;
    }
    m_botoes[Botao::Ok] = false;
    publica();
    // Shown however the key was confirmed: an Ok click must not go on with empty fields.
    m_ganchos.mostraDados();
    if (m_modo == ModoTela::Alteracao) {
        aplica(EstadoCadastro::AlteracaoComRegistro);
        m_ganchos.focaCampoSeguinte();
    } else if (m_modo == ModoTela::Exclusao) {
        PExcluiRegistro();
        if (m_opcoes.ociosoAposExcluir)
            m_modo = ModoTela::Nenhum;
        PExecutaOpcao();
    } else if (m_modo == ModoTela::Consulta) {
        navegaNoRegistro();
    } else if (m_modo == ModoTela::Lista) {
        PExecutaOpcao();
    }
    return false;
}

void TMaquinaCadastro::PSelecionaPesquisa()
{
    m_ganchos.mostraDados();
    m_registroSelecionado = true;
    m_ganchos.mostraGrade(false);
    aplica(EstadoCadastro::PesquisaEscolhida);
}

bool TMaquinaCadastro::PExcluiRegistro()
{
    // Whichever way it was asked (button, browsing, the search grid).
    if (!FPodeExcluir())
        return false;
    if (m_ganchos.substituiExclusao())
        return false;
    if (const QString motivo = m_ganchos.motivoBloqueioExclusao(); !motivo.isEmpty()) {
        informa(motivo);
        return false;
    }
    if (!m_ganchos.perguntaExclusao(m_mensagens.confirmaExclusao.isEmpty()
                                        ? QStringLiteral("Deseja excluir este registro?")
                                        : m_mensagens.confirmaExclusao))
        return false;
    try {
        emUnidade([&] {
            m_ganchos.apagaRegistro();
            m_ganchos.aplicaAtualizacoes();
        });
    } catch (...) {
        relancaErroBanco(m_mensagens, ModoTela::Exclusao);
    }
    return true;
}

void TMaquinaCadastro::BtOkClick()
{
    const bool grava = FModoGrava(m_modo);
    if (grava && !FPodeAlterar())
        return;
    if (!m_ganchos.validaDados())
        return;
    try {
        emUnidade([&] { m_ganchos.gravaDados(); });
    } catch (...) {
        // The mode and the typed data stay on screen.
        relancaErroBanco(m_mensagens, m_modo);
    }
    if (m_opcoes.registroAposAlterar && m_modo == ModoTela::Alteracao && m_alteraNaTela) {
        // The record saved stays on screen, browsed as one chosen in the search (its status "Consulta").
        m_modo = ModoTela::Pesquisa;
        status(QStringLiteral("Consulta"));
        aplica(EstadoCadastro::PesquisaEscolhida);
        m_registroSelecionado = true;
        m_ganchos.focaBotao(Botao::Proximo);
        m_ganchos.gravou();
        return;
    }
    if (m_opcoes.ociosoAposGravar || (m_opcoes.ociosoAposAlterar && m_modo == ModoTela::Alteracao) ||
        (m_opcoes.ociosoAposNaTela && m_modo == ModoTela::Alteracao && m_alteraNaTela))
        m_modo = ModoTela::Nenhum;
    PExecutaOpcao();
    m_ganchos.gravou();
}

void TMaquinaCadastro::PSaidaCampoChave(bool porEnter)
{
    if (porEnter)
        FValidaChave();
}

bool TMaquinaCadastro::PAlternaChave(int quantas, bool noModo)
{
    if (quantas <= 0 || m_estado != EstadoCadastro::AguardaChave ||
        (m_modo != ModoTela::Alteracao && m_modo != ModoTela::Exclusao && m_modo != ModoTela::Consulta))
        return false;
    m_outraChave = (m_outraChave + 1) % (quantas + 1);
    // Found by another key, the record is only looked at, unless the register says otherwise.
    if (!noModo)
        m_modo = ModoTela::Consulta;
    return true;
}

// ---------------------------------------------------------------- repository

namespace {

QString parametro(const QString &campo)
{
    return QStringLiteral(":P") + campo;
}

// The condition on the key's leading part, with its value bound as PMESTRE; empty without one.
QString condicaoMestre(const DescricaoCadastro &d, const QString &prefixo = {})
{
    return d.chaveMestre.isEmpty() ? QString()
                                   : QStringLiteral(" AND %1%2 = :PMESTRE").arg(prefixo, d.chaveMestre);
}

QString ordemChave(const DescricaoCadastro &d)
{
    return d.chaveMestre.isEmpty() ? d.chave.campo : d.chaveMestre + QStringLiteral(", ") + d.chave.campo;
}

// The described fields that are no column of the table (CampoCadastro::naTabela).
QStringList foraDaTabela(const DescricaoCadastro &d)
{
    QStringList f;
    for (const auto &c : d.campos)
        if (!c.naTabela)
            f << c.campo;
    return f;
}

// The record as it may be stored: a remark loses its control characters but keeps its line breaks;
// any other text holding one, or an amount past its column, is refused with its field's caption,
// whoever saves it.
RegistroCadastro textosGravados(db::Conexao &conexao, const DescricaoCadastro &d, const RegistroCadastro &r)
{
    PConfereNumerosGravados(conexao, d.tabela, r, rotulosDoCadastro(d));
    RegistroCadastro limpo = r;
    for (auto &[coluna, valor] : limpo) {
        // A named reference: clang before 16 cannot capture a structured binding (the fuzzing build).
        const QString &nomeColuna = coluna;
        const auto campo =
            std::find_if(d.campos.begin(), d.campos.end(),
                         [&nomeColuna](const CampoCadastro &c) { return c.campo == nomeColuna; });
        const QString nome = campo != d.campos.end() && !campo->rotulo.isEmpty() ? campo->rotulo : coluna;
        if (const auto *data = std::get_if<QDate>(&valor); data && !data->isNull() && !FDataGravavel(*data))
            throw ErroNegocio(nome + QStringLiteral(": data inválida!"));
        auto *texto = std::get_if<QString>(&valor);
        if (!texto)
            continue;
        if (campo != d.campos.end() && campo->linhas > 0)
            *texto = FTextoMemoGravado(*texto);
        else
            exigeSemCaractereControle(*texto, nome);
    }
    return limpo;
}

QStringList colunas(const DescricaoCadastro &d)
{
    QStringList c{d.chave.campo};
    for (const auto &f : d.campos)
        if (f.naTabela)
            c << f.campo;
    return c;
}

} // namespace

RepositorioCadastro::RepositorioCadastro(db::Conexao &conexao, const DescricaoCadastro &descricao)
    : m_conexao(conexao), m_descricao(descricao)
{
}

std::optional<RepositorioCadastro::Registro> RepositorioCadastro::localiza(const QString &chave,
                                                                           const QString &mestre) const
{
    const QStringList c = colunas(m_descricao);
    auto cmd = m_conexao.preparar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :PCHAVE")
            .arg(c.join(QStringLiteral(", ")), m_descricao.tabela, m_descricao.chave.campo) +
        condicaoMestre(m_descricao));
    cmd.bind(u"PCHAVE", chave);
    if (!m_descricao.chaveMestre.isEmpty())
        cmd.bind(u"PMESTRE", mestre);
    const db::Resultado r = cmd.executar();
    if (r.vazio())
        return std::nullopt;
    Registro reg;
    for (const QString &col : c)
        reg[col] = r.primeira().valor(col);
    return reg;
}

QStringList RepositorioCadastro::chaves() const
{
    QStringList s;
    for (const auto &l : m_conexao.consultar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                                 .arg(m_descricao.chave.campo, m_descricao.tabela)))
        s << l.texto(m_descricao.chave.campo);
    return s;
}

std::vector<std::pair<QString, QString>> RepositorioCadastro::chavesInteiras() const
{
    const QString mestre = m_descricao.chaveMestre.isEmpty() ? QStringLiteral("''") : m_descricao.chaveMestre;
    std::vector<std::pair<QString, QString>> s;
    for (const auto &l : m_conexao.consultar(
             QStringLiteral("SELECT %1 AS MESTRE, %2 AS CHAVE FROM %3 ORDER BY %4")
                 .arg(mestre, m_descricao.chave.campo, m_descricao.tabela, ordemChave(m_descricao))))
        s.emplace_back(l.texto(u"MESTRE"), l.texto(u"CHAVE"));
    return s;
}

db::Resultado RepositorioCadastro::lista() const
{
    // Column names come from the description, a program constant.
    const QString ordem = m_descricao.ordemPesquisa.isEmpty()
                              ? ordemChave(m_descricao)
                              : m_descricao.ordemPesquisa + QStringLiteral(", ") + ordemChave(m_descricao);
    return m_conexao.consultar(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
            .arg(colunas(m_descricao).join(QStringLiteral(", ")), m_descricao.tabela, ordem));
}

void RepositorioCadastro::insere(const Registro &registro)
{
    const Registro r = textosGravados(m_conexao, m_descricao, registro);
    // A field left empty is not written, so that the column's default applies.
    QStringList cols, pars;
    const QStringList fora = foraDaTabela(m_descricao);
    for (const auto &[c, v] : r) {
        if (db::ehNulo(v) || fora.contains(c))
            continue;
        cols << c;
        pars << parametro(c);
    }
    auto cmd = m_conexao.preparar(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(m_descricao.tabela, cols.join(QStringLiteral(", ")), pars.join(QStringLiteral(", "))));
    for (const auto &[c, v] : r)
        if (!db::ehNulo(v) && !fora.contains(c))
            cmd.bind(QStringLiteral("P") + c, v);
    cmd.executar();
}

void RepositorioCadastro::altera(const Registro &registro)
{
    const Registro r = textosGravados(m_conexao, m_descricao, registro);
    // The key's columns pick the row; they are not rewritten.
    const QStringList fora = foraDaTabela(m_descricao);
    const auto ehChave = [this, &fora](const QString &c) {
        // Nor are the fields that are no column.
        return c == m_descricao.chave.campo || c == m_descricao.chaveMestre || fora.contains(c);
    };
    QStringList sets;
    for (const auto &[c, v] : r)
        if (!ehChave(c))
            sets << c + QStringLiteral(" = ") + parametro(c);
    if (sets.isEmpty())
        return;
    auto cmd = m_conexao.preparar(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :PCHAVE")
            .arg(m_descricao.tabela, sets.join(QStringLiteral(", ")), m_descricao.chave.campo) +
        condicaoMestre(m_descricao));
    for (const auto &[c, v] : r)
        if (!ehChave(c))
            cmd.bind(QStringLiteral("P") + c, v);
    cmd.bind(u"PCHAVE", r.at(m_descricao.chave.campo));
    if (!m_descricao.chaveMestre.isEmpty())
        cmd.bind(u"PMESTRE", r.at(m_descricao.chaveMestre));
    cmd.executar();
}

void RepositorioCadastro::exclui(const QString &chave, const QString &mestre)
{
    auto cmd = m_conexao.preparar(
        QStringLiteral("DELETE FROM %1 WHERE %2 = :PCHAVE").arg(m_descricao.tabela, m_descricao.chave.campo) +
        condicaoMestre(m_descricao));
    cmd.bind(u"PCHAVE", chave);
    if (!m_descricao.chaveMestre.isEmpty())
        cmd.bind(u"PMESTRE", mestre);
    cmd.executar();
}

QString RepositorioCadastro::descricaoPesquisa(const PesquisaCampo &p, const QString &codigo) const
{
    return nomePorCodigo(m_conexao, p, codigo);
}

bool RepositorioCadastro::existePesquisa(const PesquisaCampo &p, const QString &codigo) const
{
    return nomeCadastrado(m_conexao, p, codigo).has_value();
}

std::optional<QString> RepositorioCadastro::chavePorAlternativo(const PesquisaCampo &p,
                                                                const QString &codigo) const
{
    if (p.campoAlternativo.isEmpty() || codigo.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT FIRST 1 %1 AS CHAVE FROM %2 WHERE %3 = :PCODIGO ORDER BY %1")
            .arg(p.campoChave, p.tabela, p.campoAlternativo),
        {{QStringLiteral("PCODIGO"), codigo.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CHAVE").trimmed();
}

std::vector<std::pair<QString, QString>>
RepositorioCadastro::linhasPesquisa(const PesquisaCampo &p, const QString &coluna, const QString &valor) const
{
    return linhasDaPesquisa(m_conexao, p, coluna, valor);
}

QString RepositorioCadastro::proximaChave(const QString &mestre) const
{
    if (!m_descricao.chaveMestre.isEmpty()) {
        auto r = m_conexao.consultar(
            QStringLiteral("SELECT MAX(%1) AS M FROM %2 WHERE %3 = :PMESTRE")
                .arg(m_descricao.chave.campo, m_descricao.tabela, m_descricao.chaveMestre),
            {{QStringLiteral("PMESTRE"), mestre}});
        const QString maior = r.vazio() ? QString() : r.primeira().texto(u"M").trimmed();
        bool numero = maior.isEmpty();
        const qint64 n = maior.isEmpty() ? 0 : maior.toLongLong(&numero);
        // A typed text code ("AB") has no successor: nothing is proposed.
        return numero ? FZeroEsquerda(QString::number(n + 1), m_descricao.chave.largura) : QString();
    }
    auto r = m_conexao.consultar(
        QStringLiteral("SELECT MAX(%1) AS M FROM %2").arg(m_descricao.chave.campo, m_descricao.tabela));
    const qint64 n = r.vazio() ? 0 : r.primeira().texto(u"M").trimmed().toLongLong();
    return FZeroEsquerda(QString::number(n + 1), m_descricao.chave.largura);
}

RepositorioCadastro::Registro RepositorioCadastro::padroes() const
{
    Registro r;
    QStringList descritos{m_descricao.chave.campo};
    for (const CampoCadastro &c : m_descricao.campos)
        descritos << c.campo;
    const db::Resultado linhas = m_conexao.consultar(
        QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS CAMPO, RF.RDB$DEFAULT_SOURCE AS PROPRIO, "
                       "F.RDB$DEFAULT_SOURCE AS DOMINIO FROM RDB$RELATION_FIELDS RF "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "WHERE RF.RDB$RELATION_NAME = :PTABELA"),
        {{QStringLiteral("PTABELA"), m_descricao.tabela.toUpper()}});
    static const QRegularExpression padrao(QStringLiteral("^\\s*DEFAULT\\s+(.*?)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]+$"));
    for (const db::Linha &l : linhas) {
        const QString campo = l.texto(u"CAMPO");
        const auto descrito = std::find_if(descritos.begin(), descritos.end(), [&campo](const QString &d) {
            return d.compare(campo, Qt::CaseInsensitive) == 0;
        });
        if (descrito == descritos.end())
            continue;
        const QString fonte = l.nulo(u"PROPRIO") ? l.texto(u"DOMINIO") : l.texto(u"PROPRIO");
        const QRegularExpressionMatch m = padrao.match(fonte);
        if (!m.hasMatch())
            continue;
        const QString v = m.captured(1);
        // Only constants: NULL, CURRENT_DATE and the like give nothing to show.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
            r[*descrito] = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        else if (inteiro.match(v).hasMatch())
            r[*descrito] = std::int64_t(v.toLongLong());
        else if (const auto d = Decimal::deTexto(v))
            r[*descrito] = *d;
    }
    return r;
}

QString RepositorioCadastro::insereComChaveNova(Registro &r, const std::function<QString()> &proximo)
{
    const QString mestre = m_descricao.chaveMestre.isEmpty() || !r.count(m_descricao.chaveMestre) ||
                                   db::ehNulo(r.at(m_descricao.chaveMestre))
                               ? QString()
                               : db::paraTexto(r.at(m_descricao.chaveMestre)).trimmed();
    return insereComCodigoNovo(
        proximo ? proximo : [this, mestre] { return proximaChave(mestre); },
        [&](const QString &chave) {
            r[m_descricao.chave.campo] = chave;
            insere(r);
        });
}

// ---------------------------------------------------------------- field rules

namespace {

QString parteNormalizada(const CampoCadastro &parte, const QString &texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || parte.tipo != TipoCampo::Codigo || parte.largura <= 0
               ? t
               : FZeroEsquerda(t, parte.largura);
}

} // namespace

QString FJuntaPartesChave(const DescricaoCadastro &d, const QStringList &partes)
{
    QStringList juntas;
    bool vazia = true;
    for (std::size_t i = 0; i < d.partesChave.size(); ++i) {
        juntas << parteNormalizada(d.partesChave[i], partes.value(qsizetype(i)));
        vazia = vazia && juntas.back().isEmpty();
    }
    return vazia ? QString() : juntas.join(d.separadorPartes);
}

QStringList FSeparaPartesChave(const DescricaoCadastro &d, const QString &chave)
{
    const QStringList pedacos =
        d.separadorPartes.isEmpty() ? QStringList{chave} : chave.split(d.separadorPartes);
    QStringList partes;
    for (std::size_t i = 0; i < d.partesChave.size(); ++i) {
        if (i + 1 < d.partesChave.size() || qsizetype(i) >= pedacos.size())
            partes << pedacos.value(qsizetype(i)).trimmed();
        else // the last part keeps whatever follows
            partes << pedacos.mid(qsizetype(i)).join(d.separadorPartes).trimmed();
    }
    return partes;
}

QString FChavePorPartes(const DescricaoCadastro &d, const QStringList &chaves, const QStringList &partes)
{
    QStringList procuradas;
    for (std::size_t i = 0; i < d.partesChave.size(); ++i)
        procuradas << parteNormalizada(d.partesChave[i], partes.value(qsizetype(i)));
    for (const QString &chave : chaves) {
        const QStringList lidas = FSeparaPartesChave(d, chave);
        bool igual = true;
        for (qsizetype i = 0; i < procuradas.size() && igual; ++i)
            igual = procuradas[i].isEmpty() || procuradas[i] == lidas.value(i);
        if (igual)
            return chave;
    }
    return {};
}

std::map<QString, QString> rotulosDoCadastro(const DescricaoCadastro &d)
{
    std::map<QString, QString> r;
    for (const CampoCadastro &c : d.campos) {
        QString rotulo = c.rotulo.trimmed();
        while (rotulo.endsWith(u':'))
            rotulo = rotulo.chopped(1).trimmed();
        if (!c.campo.isEmpty() && !rotulo.isEmpty())
            r.emplace(c.campo, rotulo);
    }
    return r;
}

QString FValidaCampo(const CampoCadastro &campo, const db::Valor &valor)
{
    const QString texto = db::ehNulo(valor) ? QString() : db::paraTexto(valor).trimmed();
    // The raw text: trimming would hide a trailing CR, LF or TAB.
    if (campo.linhas == 0 && !db::ehNulo(valor))
        if (QString erro = FRecusaCaractereControle(db::paraTexto(valor), campo.rotulo); !erro.isEmpty())
            return erro;
    if (const auto *data = std::get_if<QDate>(&valor); data && !data->isNull() && !FDataGravavel(*data))
        return campo.rotulo + QStringLiteral(": data inválida!");
    if (campo.obrigatorio && texto.isEmpty())
        return campo.mensagemBranco.isEmpty() ? campo.rotulo + QStringLiteral(" não pode ficar em branco!")
                                              : campo.mensagemBranco;
    if (!campo.valores.isEmpty() && !campo.valores.contains(texto))
        return campo.mensagemValores.isEmpty() ? campo.rotulo + QStringLiteral(" inválido!")
                                               : campo.mensagemValores;
    if (campo.tipo == TipoCampo::Cnpj && !texto.isEmpty()) {
        const QString digitos = digitosDocumento(texto);
        if (digitos.size() != 14)
            return shell::kMsgCnpjIncompleto;
        if (!FValidaCpfCnpj(digitos, QStringLiteral("J")))
            return shell::kMsgCnpjInvalidoMaiusculo;
    }
    return {};
}

QString FLegendaValor(const CampoCadastro &campo, const QString &valor)
{
    const qsizetype i = campo.valores.indexOf(valor.trimmed());
    if (i < 0 || i >= campo.legendas.size())
        return valor;
    // A caption's shortcut mark belongs to its button, not to a grid or a listing ("&&" is an "&").
    QString legenda = campo.legendas[i];
    legenda.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    legenda.remove(QLatin1Char('&'));
    legenda.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return legenda;
}

QString FTituloAviso(const MensagensCadastro &m, const QString &padrao, const QString &texto)
{
    qsizetype maior = -1;
    QString titulo;
    if (!texto.isEmpty())
        for (const auto &[chave, proprio] : m.titulos)
            if (!chave.isEmpty() && texto.startsWith(chave) && chave.size() > maior) {
                maior = chave.size();
                titulo = proprio;
            }
    if (maior >= 0)
        return titulo;
    return m.titulo.isEmpty() ? padrao : m.titulo;
}

QString FMotivoBloqueioExclusao(db::Conexao &conexao, const DescricaoCadastro &d, const QString &chave)
{
    return FMotivoBloqueioExclusao(conexao, d, RegistroCadastro{{d.chave.campo, chave}});
}

QString FMotivoBloqueioExclusao(db::Conexao &conexao, const DescricaoCadastro &d,
                                const RegistroCadastro &registro)
{
    const auto texto = [&registro](const QString &campo) {
        const auto it = registro.find(campo);
        return it == registro.end() || db::ehNulo(it->second) ? QString()
                                                              : db::paraTexto(it->second).trimmed();
    };
    for (const BloqueioExclusao &b : d.bloqueiosExclusao) {
        if (!FExisteCampo(conexao, b.tabela, b.campo))
            continue;
        QString sql =
            QStringLiteral("SELECT FIRST 1 1 AS X FROM %1 WHERE %2 = :PCHAVE").arg(b.tabela, b.campo);
        if (!b.campoMestre.isEmpty())
            sql += QStringLiteral(" AND %1 = :PMESTRE").arg(b.campoMestre);
        auto cmd = conexao.preparar(sql);
        cmd.bind(u"PCHAVE", texto(d.chave.campo));
        if (!b.campoMestre.isEmpty())
            cmd.bind(u"PMESTRE", texto(d.chaveMestre));
        if (!cmd.executar().vazio())
            return b.mensagemDe ? b.mensagemDe(registro) : b.mensagem;
    }
    return {};
}

// ---------------------------------------------------------------- list printout

PedidoLista FPedidoListaAtual(const Sessao &sessao, const QString &titulo)
{
    PedidoLista p;
    p.titulo1 = titulo;
    p.esquerda2 = sessao.NomeFilialAtual;
    p.esquerda3 = sessao.TituloSistema;
    return p;
}

std::function<bool(const PedidoLista &)> &impressoraListaCadastro()
{
    static std::function<bool(const PedidoLista &)> f;
    return f;
}

} // namespace shell
