#include "EstadoReceitas.h"

#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "prescriptions/MensagensReceitas.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace receitas {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(kFormatoData) : QStringLiteral("  /  /    ");
}

bool leituraApenas(const QString &nivel)
{
    // Only the levels that may change something open the screen for changes; "0" and "1" consult.
    return nivel != QLatin1String("2") && nivel != QLatin1String("3");
}

} // namespace

TColReceitas FCopiaReceitas(const TColReceitas &lista)
{
    TColReceitas c;
    c.DataPrevistaEntrega = lista.DataPrevistaEntrega;
    for (const auto &r : lista.itens())
        c.PAdiciona(std::make_shared<TReceita>(*r));
    return c;
}

TEstadoReceitas::TEstadoReceitas(db::Conexao &conexao, TColReceitas &receitas, ParametrosDigitacao parametros)
    : m_conexao(conexao), m_receitas(receitas), m_p(std::move(parametros))
{
}

bool TEstadoReceitas::receitaObrigatoria(const QString &codProd)
{
    auto it = m_obrigatoria.find(codProd);
    if (it == m_obrigatoria.end())
        it = m_obrigatoria.emplace(codProd, FReceitaObrigatoria(m_conexao, codProd)).first;
    return it->second;
}

void TEstadoReceitas::abre()
{
    m_originais = FCopiaReceitas(m_receitas);
    m_excluidas.PEsvazia();
    m_alocacao.PCarrega(m_p.itens);
    m_nomeCliente = shell::nomePorCodigo(m_conexao, shell::pesquisaClientes(), m_p.codCliente).trimmed();
    m_nomeVendedor = shell::nomePorCodigo(m_conexao, shell::pesquisaVendedores(), m_p.codVendedor).trimmed();

    const bool temReceitas = !m_receitas.vazia();
    m_botoes = {};
    m_botoes.inc = m_botoes.alt = true;
    m_botoes.imprimirOft = temReceitas;
    m_botoes.exc = temReceitas && m_p.modo != QLatin1String("C");
    m_botoes.incVisivel = !temReceitas;
    m_botoes.altVisivel = temReceitas;
    if (m_receitas.DataPrevistaEntrega.isValid())
        previstaTexto = textoData(m_receitas.DataPrevistaEntrega);

    // The order's status comes with the order entry; a database without it reads none.
    const bool temStatus =
        shell::FExisteCampo(m_conexao, QStringLiteral("PEDIDOC"), QStringLiteral("CODSTATUSPEDIDO"));
    QStringList colunas{QStringLiteral("FATURADO"), QStringLiteral("DATAENTREGA")};
    if (temStatus)
        colunas << QStringLiteral("CODSTATUSPEDIDO");
    const std::optional<db::Linha> pedido =
        pedidos::FLeCabecalho(m_conexao, {m_p.codEmpresa, m_p.tipoPedido, m_p.codPedido}, colunas,
                              {{QStringLiteral("CODCLIENTE"), m_p.codCliente}});
    m_pedidoExiste = pedido.has_value();
    m_entregaPedido = {};
    const auto somenteLer = [this] {
        m_somenteLeitura = true;
        m_botoes.inc = m_botoes.alt = m_botoes.exc = m_botoes.ok = m_botoes.cancelar = false;
        m_botoes.sair = true;
    };
    if (m_pedidoExiste) {
        m_faturado = pedido->texto(u"FATURADO").trimmed() == QLatin1String("S");
        m_entregaPedido = pedido->data(u"DATAENTREGA");
        const auto st = temStatus ? pedido->texto(u"CODSTATUSPEDIDO").trimmed() : QString();
        if (st == QLatin1String("02") || st == QLatin1String("03"))
            somenteLer();
    }
    if (leituraApenas(m_p.nivelAcesso)) {
        somenteLer();
        m_botoes.excOft = false;
    }
    m_alocacao.PDescontaLentesUsadas(m_receitas);
    m_status.clear();
    const bool modoConhecido =
        m_p.modo == QLatin1String("I") || m_p.modo == QLatin1String("A") || m_p.modo == QLatin1String("C");
    if (!modoConhecido && m_pedidoExiste && !m_faturado) {
        somenteLer();
        m_status = QStringLiteral("Consulta");
    }
}

void TEstadoReceitas::abreParaCliente()
{
    m_paraCliente = true;
    m_somenteLeitura = true;
    m_p.tipoPedido = QStringLiteral("55");
    m_receitas.PEsvazia();
    m_receitas.PLocalizaReceitas(m_conexao, {QStringLiteral("CODCLIENTE")}, {m_p.codCliente});
    m_originais = FCopiaReceitas(m_receitas);
    m_excluidas.PEsvazia();
    m_nomeCliente = shell::nomePorCodigo(m_conexao, shell::pesquisaClientes(), m_p.codCliente).trimmed();
    m_botoes = {};
    m_botoes.incVisivel = false;
    m_botoes.altVisivel = true;
    m_botoes.sair = true;
    m_botoes.imprimirOft = true;
    m_status.clear();
}

void TEstadoReceitas::abreParaAlteracao(bool pelaAlteracao)
{
    if (m_somenteLeitura)
        return;
    m_status = pelaAlteracao ? QStringLiteral("Alteração") : QStringLiteral("Inclusão");
    m_botoes.incOft = true;
    m_botoes.altOft = m_botoes.excOft = !m_receitas.vazia();
    m_botoes.ok = m_botoes.cancelar = true;
    m_botoes.alt = m_botoes.inc = false;
    m_botoes.previstaHabilitada = true;
}

namespace {
void alterna(BotoesReceitas &b, bool temLinhas)
{
    b.incOft = !b.incOft;
    b.altOft = b.excOft = b.imprimirOft = b.incOft && temLinhas;
    b.gravarOft = !b.incOft;
    b.cancelaOft = b.gravarOft;
}
} // namespace

ReceitaNaTela TEstadoReceitas::novaReceita()
{
    m_modoReceita = QStringLiteral("I");
    m_editada.reset();
    alterna(m_botoes, !m_receitas.vazia());
    m_botoes.ok = m_botoes.cancelar = m_botoes.exc = false;
    ReceitaNaTela t;
    t.codCliente = m_p.codCliente;
    t.nomeCliente = m_nomeCliente;
    return t;
}

QString TEstadoReceitas::alteraReceita(int linha, ReceitaNaTela &tela)
{
    const auto r = m_receitas.FReceita(linha);
    if (r->Cancelada && r->Codigo.toLongLong() > 0)
        return QStringLiteral("Receita cancelada não pode ser alterada.");
    m_modoReceita = QStringLiteral("A");
    m_editada = r;
    m_botoes.ok = m_botoes.cancelar = m_botoes.exc = false;
    alterna(m_botoes, true);
    tela = mostra(*r);
    tela.datas.programadaHabilitada = false;
    return {};
}

void TEstadoReceitas::excluiReceita(int linha)
{
    const auto r = m_receitas.FReceita(linha);
    m_alocacao.PDevolveLentesReceita(*r);
    m_excluidas.PAdiciona(r);
    m_receitas.remove(r);
    m_botoes.excOft = !m_receitas.vazia() && !leituraApenas(m_p.nivelAcesso);
    m_modoReceita.clear();
}

QString TEstadoReceitas::proximoCodigoProvisorio() const
{
    // Below every provisional code of the list, so none repeats and none is a stored code.
    qint64 menor = 0;
    for (const auto &r : m_receitas.itens()) {
        bool ok = false;
        const auto n = r->Codigo.toLongLong(&ok);
        if (ok && n < menor)
            menor = n;
    }
    return QString::number(menor - 1);
}

ReceitaNaTela TEstadoReceitas::mostra(const TReceita &r) const
{
    ReceitaNaTela t;
    t.datas.receita = textoData(r.DataReceita);
    t.datas.programada = textoData(r.DataProgLaboratorio);
    t.datas.saidaLab = textoData(r.DataSaidaLaboratorio);
    t.datas.entrega = textoData(r.DataEntregaReceita);
    t.status = r.CodStatusReceita;
    t.cancelada = r.Cancelada;
    t.aguardando = r.AguardandoReceita == 1;
    t.codCliente = r.CodCliente;
    t.codMedico = r.CodMedico;
    t.tratamento = r.Tratamento;
    t.cor = r.Cor;
    t.observacao = r.Observacao;
    t.nomeCliente = shell::nomePorCodigo(m_conexao, shell::pesquisaClientes(), r.CodCliente).trimmed();
    t.nomeMedico = shell::nomePorCodigo(m_conexao, pesquisaMedicos(), r.CodMedico).trimmed();
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto &g = r.Itens.grupo(kGrupos[i]);
        auto &l = t.lentes[i];
        l.produto = g.produto;
        l.lenteEquilibrio = g.lenteEquilibrio == 1;
        for (std::size_t m = 0; m < kMedidas.size(); ++m)
            if (kMedidas[m] != Medida::Adicao || grupoTemAdicao(kGrupos[i]))
                l.medidas[m] = textoMedida(kMedidas[m], medidaDe(g, kMedidas[m]));
    }
    return t;
}

DatasReceita TEstadoReceitas::datasDe(const ReceitaNaTela &tela) const
{
    auto d = tela.datas;
    d.prevista = previstaTexto;
    d.movimento = m_p.movimento;
    d.anoBase = m_p.anoBase;
    d.aguardando = tela.aguardando;
    d.inclusao = m_modoReceita == QLatin1String("I");
    d.status = tela.status;
    return d;
}

void TEstadoReceitas::marcaObrigatorias(ReceitaNaTela &tela)
{
    for (auto &l : tela.lentes)
        l.receitaObrigatoria =
            !l.produto.trimmed().isEmpty() && receitaObrigatoria(codProdDoTexto(l.produto));
}

namespace {

// A field check's refusal on the screen's control, cleared when the check says so.
shell::Recusa naCampo(const shell::Recusa &r, const QString &campo)
{
    shell::Recusa c = r;
    c.campo = campo;
    return c;
}

// The same without clearing the field (measures and the stored dates keep what was typed).
shell::Recusa naCampoSemLimpar(const shell::Recusa &r, const QString &campo)
{
    shell::Recusa c = naCampo(r, campo);
    c.limpaCampo = false;
    return c;
}

} // namespace

TEstadoReceitas::Recusa TEstadoReceitas::confereStatus(ReceitaNaTela &tela)
{
    const auto campo = QStringLiteral("MostraStatusReceita");
    if (tela.status.trimmed().isEmpty())
        return {QStringLiteral("O campo status da receita não pode ficar em branco."), campo};
    const auto st =
        m_conexao.consultar(QStringLiteral("SELECT DESABILITADO FROM STATUSRECEITA WHERE CODIGO = :PCOD"),
                            {{QStringLiteral("PCOD"), tela.status}});
    if (st.vazio() || st.primeira().inteiro(u"DESABILITADO") == 1)
        return {QStringLiteral("Status da receita desabilitado. Favor escolher outro status."), campo};
    marcaObrigatorias(tela);
    if (const auto e = FValidaEntregue(tela.status, tela.aguardando, tela.lentes); e.recusada()) {
        if (e.voltaStatus)
            tela.status = m_editada ? m_editada->CodStatusReceita : QStringLiteral("01");
        return {e.texto, e.grupo ? prefixoGrupo(*e.grupo) + QStringLiteral("_Produto") : campo};
    }
    return {};
}

TEstadoReceitas::Recusa TEstadoReceitas::confereCliente(ReceitaNaTela &tela)
{
    tela.codCliente =
        tela.codCliente.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(tela.codCliente.trimmed(), 8);
    ClienteLido cli;
    if (!tela.codCliente.isEmpty()) {
        const auto c = clientes::leCliente(m_conexao, tela.codCliente);
        cli.encontrado = c.has_value();
        if (cli.encontrado) {
            cli.ativo = c->ativo;
            cli.validadeCadastro = c->validadeCadastro;
            tela.nomeCliente = c->nome.trimmed();
        }
    }
    if (auto c = FConfereCliente(tela.codCliente, cli, m_p.movimento); c.recusada()) {
        tela.nomeCliente.clear();
        c.campo = QStringLiteral("CodCliente");
        c.limpaCampo = true;
        return c;
    }
    return {};
}

TEstadoReceitas::Recusa TEstadoReceitas::confereMedico(ReceitaNaTela &tela)
{
    const auto campo = QStringLiteral("CodMedico");
    tela.nomeMedico.clear();
    if (tela.codMedico.trimmed().isEmpty())
        return Recusa::de(QStringLiteral("O campo médico não pode ficar em branco."), campo).limpando();
    tela.codMedico = shell::FZeroEsquerda(tela.codMedico.trimmed(), 8);
    tela.nomeMedico = shell::nomePorCodigo(m_conexao, pesquisaMedicos(), tela.codMedico).trimmed();
    if (tela.nomeMedico.isEmpty())
        return Recusa::de(receitas::kMsgMedicoNaoCadastrado, campo).limpando();
    return {};
}

TEstadoReceitas::Recusa TEstadoReceitas::confereCampo(const QString &campo, ReceitaNaTela &tela)
{
    static const std::map<QString, CampoData> datas{
        {QStringLiteral("DataPrevistaEntrega"), CampoData::Prevista},
        {QStringLiteral("DataReceita"), CampoData::Receita},
        {QStringLiteral("DataProgLaboratorio"), CampoData::Programada},
        {QStringLiteral("DataSaidaLab"), CampoData::SaidaLab},
        {QStringLiteral("DataEntregaReceita"), CampoData::Entrega}};
    if (const auto it = datas.find(campo); it != datas.end()) {
        const auto d = datasDe(tela);
        if (const auto r = FConfereDataDigitada(it->second, d); r.recusada())
            return naCampo(r, campo);
        if (it->second != CampoData::Prevista)
            return {};
        // The expected date against every prescription of the list, unless still waiting.
        const auto prevista = *dataDigitada(previstaTexto, m_p.movimento, m_p.anoBase);
        previstaTexto = prevista.toString(kFormatoData);
        if (!tela.aguardando)
            for (const auto &r : m_receitas.itens()) {
                if (r->DataReceita.isValid() && prevista < r->DataReceita)
                    return Recusa::de(
                               QStringLiteral(
                                   "A data prevista para entrega não pode ser menor que a data da receita."),
                               campo)
                        .limpando();
                if (r->DataProgLaboratorio.isValid() && prevista < r->DataProgLaboratorio)
                    return Recusa::de(
                               QStringLiteral("A data prevista para entrega não pode ser menor que a data "
                                              "programada do laboratório."),
                               campo)
                        .limpando();
            }
        if (dataEmBranco(tela.datas.programada))
            tela.datas.programada = prevista.addDays(-1).toString(kFormatoData);
        return {};
    }
    if (campo == QLatin1String("MostraStatusReceita"))
        return confereStatus(tela);
    if (campo == QLatin1String("CodCliente"))
        return confereCliente(tela);
    if (campo == QLatin1String("CodMedico"))
        return confereMedico(tela);
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto prefixo = prefixoGrupo(kGrupos[i]) + QLatin1Char('_');
        if (!campo.startsWith(prefixo))
            continue;
        const auto nome = campo.mid(prefixo.size());
        if (nome == QLatin1String("LenteEquilibrio")) {
            marcaObrigatorias(tela);
            const auto m = FValidaLente(kGrupos[i], tela.lentes[i], tela.aguardando);
            return {m, m.isEmpty() ? QString() : prefixo + QStringLiteral("Produto")};
        }
        for (std::size_t m = 0; m < kMedidas.size(); ++m)
            if (nome == nomeControleMedida(kMedidas[m])) {
                auto &texto = tela.lentes[i].medidas[m];
                const auto r = FValidaMedida(kMedidas[m], texto);
                if (r.recusada())
                    return naCampoSemLimpar(r, campo);
                texto = r.reescrito;
                return {};
            }
    }
    return {};
}

TEstadoReceitas::Recusa TEstadoReceitas::gravaReceita(ReceitaNaTela &tela)
{
    const auto recusa = [](const QString &m, const QString &campo) { return Recusa::de(m, campo); };
    if (const auto r = FValidaDatasReceita(datasDe(tela)); r.recusada()) {
        static const char *campos[] = {"",
                                       "DataPrevistaEntrega",
                                       "DataReceita",
                                       "DataProgLaboratorio",
                                       "DataSaidaLab",
                                       "DataEntregaReceita"};
        return naCampoSemLimpar(r, QLatin1String(campos[int(r.campo)]));
    }
    if (auto r = confereStatus(tela); r.recusada())
        return r;
    if (auto r = confereCliente(tela); r.recusada())
        return r;
    if (!tela.codMedico.trimmed().isEmpty() || !tela.aguardando)
        if (auto r = confereMedico(tela); r.recusada())
            return r;

    const auto lista = produtos();
    for (std::size_t i = 0; i < kGrupos.size(); ++i)
        if (!tela.lentes[i].produto.isEmpty() && !lista.contains(tela.lentes[i].produto))
            return recusa(QStringLiteral("Selecione um item da lista."),
                          prefixoGrupo(kGrupos[i]) + QStringLiteral("_Produto"));
    for (std::size_t i = 0; i < kGrupos.size(); ++i)
        for (std::size_t m = 0; m < kMedidas.size(); ++m) {
            if (kMedidas[m] == Medida::Adicao && !grupoTemAdicao(kGrupos[i]))
                continue;
            auto &texto = tela.lentes[i].medidas[m];
            const auto r = FValidaMedida(kMedidas[m], texto);
            if (r.recusada())
                return naCampoSemLimpar(r, prefixoGrupo(kGrupos[i]) + QLatin1Char('_') +
                                               nomeControleMedida(kMedidas[m]));
            texto = r.reescrito;
        }
    for (std::size_t i = 0; i < kGrupos.size(); ++i)
        if (const auto m = FValidaLente(kGrupos[i], tela.lentes[i], tela.aguardando); !m.isEmpty())
            return recusa(m, prefixoGrupo(kGrupos[i]) + QStringLiteral("_Produto"));
    std::array<QString, 4> textos;
    for (std::size_t i = 0; i < kGrupos.size(); ++i)
        textos[i] = tela.lentes[i].produto;
    if (const auto f = m_alocacao.FConfereDisponibilidade(m_receitas, textos, m_editada.get()))
        return recusa(f->texto, prefixoGrupo(f->grupo) + QStringLiteral("_Produto"));
    if (std::all_of(textos.begin(), textos.end(), [](const QString &t) { return t.trimmed().isEmpty(); }))
        return recusa(QStringLiteral("Informe um produto para esta receita."), QStringLiteral("LOD_Produto"));
    if (tela.aguardando && !FSemGraus(tela.lentes))
        tela.aguardando = false; // degrees keyed: no longer waiting

    // Built aside first: a failure leaves the list and the free units as they were.
    TReceita nova = m_editada ? *m_editada : TReceita{};
    try {
        const auto prevista = dataDigitada(previstaTexto, m_p.movimento, m_p.anoBase);
        const auto data = [&](const QString &t) {
            return dataDigitada(t, m_p.movimento, m_p.anoBase).value_or(QDate());
        };
        nova.DataReceita = data(tela.datas.receita);
        nova.DataProgLaboratorio = data(tela.datas.programada);
        nova.DataSaidaLaboratorio = data(tela.datas.saidaLab);
        nova.DataEntregaReceita = data(tela.datas.entrega);
        nova.DataPrevistaEntrega = prevista.value_or(QDate());
        nova.CodCliente = tela.codCliente;
        nova.PAtribuiCodStatusReceita(tela.status);
        nova.Cancelada = tela.cancelada;
        nova.CodMedico = tela.codMedico;
        nova.Tratamento = tela.tratamento;
        nova.Cor = tela.cor;
        nova.Observacao = tela.observacao;
        nova.CodPedido = m_p.codPedido;
        nova.TipoPedido = m_p.tipoPedido;
        nova.CodEmpresa = m_p.codEmpresa;
        nova.AguardandoReceita = tela.aguardando ? 1 : 0;
        nova.CodVendedor = m_p.codVendedor;
        nova.NomeVendedor = m_nomeVendedor;
        if (!m_editada)
            nova.Codigo = proximoCodigoProvisorio();
        nova.Itens.CodCabReceitaOft = nova.Codigo;
        nova.Itens.CodEmpresa = m_p.codEmpresa;
        for (std::size_t i = 0; i < kGrupos.size(); ++i) {
            const auto &l = tela.lentes[i];
            auto &g = nova.Itens.grupo(kGrupos[i]);
            g.produto = l.produto;
            g.codProd = codProdDoTexto(l.produto);
            g.codGrade = l.produto.isEmpty() ? QString() : m_alocacao.codGradeDoTextoDoPedido(l.produto);
            g.lenteEquilibrio = l.lenteEquilibrio ? 1 : 0;
            for (std::size_t m = 0; m < kMedidas.size(); ++m)
                if (kMedidas[m] != Medida::Adicao || grupoTemAdicao(kGrupos[i]))
                    medidaDe(g, kMedidas[m]) = medidaDoTexto(l.medidas[m]);
        }
        if (!m_editada)
            nova.NumReceita = FProximoNumeroReceita(m_conexao, m_p.codEmpresa);
    } catch (const std::exception &e) {
        return recusa(QStringLiteral("Erro ao confirmar receita.\r") + QString::fromStdString(e.what()),
                      QString());
    }
    m_alocacao.PGuardaQuantidades(textos, m_editada.get(), tela.cancelada);
    const bool inclusao = !m_editada;
    if (m_editada)
        *m_editada = nova;
    else
        m_receitas.PAdiciona(std::make_shared<TReceita>(nova));
    for (const auto &r : m_receitas.itens())
        r->DataPrevistaEntrega = nova.DataPrevistaEntrega;
    m_receitas.DataPrevistaEntrega = nova.DataPrevistaEntrega;

    alterna(m_botoes, true);
    m_botoes.ok = m_botoes.cancelar = true;
    m_botoes.exc = m_p.modo != QLatin1String("C");
    m_botoes.incVisivel = false;
    m_botoes.altVisivel = true;
    m_modoReceita.clear();
    m_editada.reset();
    // Stored: accepted, with the notice the screen shows.
    Recusa feito;
    feito.avisa(QStringLiteral("Receita %1 com sucesso.")
                    .arg(inclusao ? QStringLiteral("incluída") : QStringLiteral("alterada")),
                shell::TipoMensagem::Informacao);
    return feito;
}

void TEstadoReceitas::cancelaReceita()
{
    if (!m_botoes.cancelaOft)
        return;
    alterna(m_botoes, !m_receitas.vazia());
    m_botoes.ok = m_botoes.cancelar = true;
    m_botoes.sair = true;
    m_botoes.exc = !m_receitas.vazia() && m_p.modo != QLatin1String("C");
    m_modoReceita.clear();
    m_editada.reset();
}

QString TEstadoReceitas::podeExcluirTodas() const
{
    if (m_pedidoExiste && m_faturado)
        return QStringLiteral("Pedido já faturado. Não é possível excluir receitas.");
    return {};
}

void TEstadoReceitas::excluiTodas()
{
    m_status = QStringLiteral("Exclusão");
    for (const auto &r : m_receitas.itens())
        m_excluidas.PAdiciona(r);
    m_receitas.PEsvazia();
    m_originais.PEsvazia();
    m_alocacao.PReconstroi();
    m_botoes.exc = m_botoes.excOft = m_botoes.altOft = m_botoes.alt = false;
    m_botoes.incVisivel = true;
    m_botoes.altVisivel = false;
    m_botoes.inc = true;
    m_botoes.ok = m_botoes.cancelar = false;
}

TEstadoReceitas::Recusa TEstadoReceitas::ok(QString &mensagemFinal)
{
    m_status.clear();
    const bool emBranco = dataEmBranco(previstaTexto);
    if (!emBranco) {
        if (const auto c = FValidaData(previstaTexto, QStringLiteral("Data prevista para entrega"),
                                       m_p.movimento, m_p.anoBase);
            c.recusada())
            return naCampoSemLimpar(c, QStringLiteral("DataPrevistaEntrega"));
        const auto prevista = *dataDigitada(previstaTexto, m_p.movimento, m_p.anoBase);
        for (const auto &r : m_receitas.itens()) {
            if (r->AguardandoReceita == 1)
                continue;
            if (r->DataReceita.isValid() && prevista < r->DataReceita)
                return {
                    QStringLiteral("A data prevista para entrega não pode ser menor que a data da receita."),
                    QStringLiteral("DataPrevistaEntrega")};
            if (r->DataProgLaboratorio.isValid() && prevista < r->DataProgLaboratorio)
                return {QStringLiteral("A data prevista para entrega não pode ser menor que a data "
                                       "programada do laboratório."),
                        QStringLiteral("DataPrevistaEntrega")};
        }
    }
    if (const auto p = m_alocacao.FReceitasPendentes(
            m_receitas, [this](const QString &c) { return receitaObrigatoria(c); }))
        return *p;
    const auto prevista = dataDigitada(previstaTexto, m_p.movimento, m_p.anoBase).value_or(QDate());
    for (const auto &r : m_receitas.itens())
        r->DataPrevistaEntrega = prevista;
    m_receitas.DataPrevistaEntrega = prevista;

    if (m_pedidoExiste && (m_faturado || m_p.modo == QLatin1String("C"))) {
        db::Transacao t(m_conexao);
        try {
            PGravaReceitas(m_conexao, m_receitas, m_p.codPedido, m_p.codEmpresa, m_p.tipoPedido);
            m_excluidas.PExcluiReceitas(m_conexao);
            pedidos::FAltera(db::EscopoTransacao(m_conexao, QStringLiteral("PGravaReceitas")),
                             pedidos::Tabela::Cabecalho, {m_p.codEmpresa, m_p.tipoPedido, m_p.codPedido},
                             {{QStringLiteral("DATAPREVISTAENTREGA"),
                               prevista.isValid() ? db::Valor{prevista} : db::Nulo}});
            t.confirmar();
        } catch (const std::exception &e) {
            t.desfazer();
            throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar as receitas.\rMotivo: ") +
                                     QString::fromStdString(e.what()) +
                                     QStringLiteral("\rEntre em contato com o suporte KVZ."));
        }
        m_receitas.PCarregaReceitasPedido(m_conexao, m_p.codPedido, m_p.tipoPedido, m_p.codEmpresa);
        m_excluidas.PEsvazia();
        mensagemFinal = QStringLiteral("Receita gravada com sucesso.");
    } else {
        mensagemFinal = QStringLiteral("Operação concluída com sucesso.");
    }
    return {};
}

void TEstadoReceitas::cancelar()
{
    m_status.clear();
    m_excluidas.PEsvazia();
    // A fresh copy: what is edited next must not change the entry copy.
    const auto copia = FCopiaReceitas(m_originais);
    m_receitas.PEsvazia();
    for (const auto &r : copia.itens())
        m_receitas.PAdiciona(r);
    m_receitas.DataPrevistaEntrega = copia.DataPrevistaEntrega;
    // The free lens units follow the prescriptions put back.
    m_alocacao.PCarrega(m_p.itens);
    m_alocacao.PDescontaLentesUsadas(m_receitas);
    m_botoes.incOft = m_botoes.altOft = m_botoes.excOft = m_botoes.gravarOft = m_botoes.cancelaOft = false;
    m_botoes.ok = m_botoes.cancelar = false;
    m_botoes.previstaHabilitada = false;
    m_botoes.alt = true;
    m_botoes.inc = m_botoes.incVisivel;
    m_botoes.exc = !m_receitas.vazia() && m_p.modo != QLatin1String("C");
    m_botoes.sair = true;
    m_botoes.imprimirOft = !m_receitas.vazia();
    if (leituraApenas(m_p.nivelAcesso))
        m_botoes.exc = m_botoes.excOft = false;
    m_modoReceita.clear();
    m_editada.reset();
}

} // namespace receitas
