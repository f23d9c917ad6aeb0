#include "fiscal/sintegra/Geracao.h"

#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/NotasEntrada.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace sintegra {

LeituraInstantanea::LeituraInstantanea(db::Conexao &conexao) : m_conexao(conexao)
{
    if (!conexao.emTransacao()) {
        conexao.iniciarTransacaoInstantanea();
        m_dona = true;
    }
}

LeituraInstantanea::~LeituraInstantanea()
{
    if (m_dona) {
        try {
            m_conexao.desfazerTransacao();
        } catch (...) {
            // Nothing was written; a connection lost by now ends the read all the same.
        }
    }
}

Coletores &coletores()
{
    static Coletores c = [] {
        Coletores novos;
        novos.NotasEntrada = PColetaNotasEntrada;
        return novos;
    }();
    return c;
}

shell::Recusa FRecusaColetoresAusentes(const OpcoesGeracao &o, const Coletores &c)
{
    const std::pair<bool, QString> casos[] = {
        {o.GeraSaidas && !c.NotasSaida, QStringLiteral("Notas Emitidas")},
        {o.GeraSaidas && o.MostrarMensagens && !c.SequenciaNotas,
         QStringLiteral("Mostrar Mensagens de Advertência (sequência das notas emitidas)")},
        {o.GeraECF && !c.ECF, QStringLiteral("E.C.F.")},
        {o.GeraEntradas && !c.NotasEntrada, QStringLiteral("Notas Recebidas")},
        {o.GeraInventario && !o.GeraSAPI && !o.GeraGAM && !c.Inventario,
         QStringLiteral("Registro de inventário")},
        {o.GeraSAPIInventario && !c.InventarioSAPI, QStringLiteral("Reg. inventário (SAPI)")},
        {o.GeraGAM && !c.InventarioGAM, QStringLiteral("Registros GAM-57")},
        {o.GeraGNRE && !c.GNRE, QStringLiteral("GNRE")},
        {o.Gera88SME && !c.SemMovimentoEntradas, QStringLiteral("Registros 88SME")},
        {o.Gera88SMS && !c.SemMovimentoSaidas, QStringLiteral("Registros 88SMS")},
        {o.Gera88EAN && !c.Tipo88EAN, QStringLiteral("Registros 88EAN")},
        {o.Gera88DV && !c.Tipo88DV, QStringLiteral("Registros 88DV")},
    };
    QStringList faltam;
    for (const auto &[falta, nome] : casos) {
        if (falta) {
            faltam << QStringLiteral("- ") + nome;
        }
    }
    if (faltam.isEmpty()) {
        return {};
    }
    return shell::Recusa::de(
        QStringLiteral("Estas opções ainda não geram registros nesta versão; desmarque-as "
                       "para gerar o arquivo:\r") +
        faltam.join(QLatin1Char('\r')));
}

DadosFilial FDadosFilial(db::Conexao &conexao, const shell::Sessao &sessao)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CGC, INSCEST, NOMEEMPRESA, RAZAOSOCIAL, CIDADE, ESTADO, ENDERECO, BAIRRO, CEP, "
            "TELEFONE, CFOPNOTASERIED, USARIPI FROM FILIAIS WHERE CODEMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}});
    DadosFilial f;
    if (r.vazio()) {
        return f;
    }
    const db::Linha &l = r.primeira();
    f = {l.texto(u"CGC"),
         l.texto(u"INSCEST"),
         l.texto(u"NOMEEMPRESA"),
         l.texto(u"RAZAOSOCIAL"),
         l.texto(u"CIDADE"),
         l.texto(u"ESTADO"),
         l.texto(u"ENDERECO"),
         l.texto(u"BAIRRO"),
         l.texto(u"CEP"),
         l.texto(u"TELEFONE"),
         l.texto(u"CFOPNOTASERIED"),
         l.texto(u"USARIPI"),
         true};
    return f;
}

shell::Recusa FVerificaCamposFiliais(const DadosFilial &f)
{
    const std::pair<const QString *, QString> campos[] = {
        {&f.CGC, QStringLiteral("CGC")},
        {&f.InscEst, QStringLiteral("Inscrição Estadual")},
        {&f.NomeEmpresa, QStringLiteral("Razão Social")},
        {&f.Cidade, QStringLiteral("Cidade")},
        {&f.Estado, QStringLiteral("Estado")},
        {&f.Endereco, QStringLiteral("Endereço")},
    };
    for (const auto &[valor, rotulo] : campos) {
        if (valor->trimmed().isEmpty()) {
            return shell::Recusa::de(
                QStringLiteral("O campo ") + rotulo +
                    QStringLiteral(" da tabela Filiais, está em branco.\rPara continuar a "
                                   "operação é necessário informar um(a) ") +
                    rotulo + QStringLiteral(" para empresa ") + f.NomeEmpresa + QStringLiteral(" ."),
                {}, shell::TipoMensagem::Informacao);
        }
    }
    return {};
}

std::vector<shell::Aviso> PGeraDados(db::Conexao &conexao, const shell::Sessao &sessao, TDMSintegra &dm,
                                     const OpcoesGeracao &o, const Coletores &c, const PassoGeracao &passo)
{
    if (const shell::Recusa r = FRecusaColetoresAusentes(o, c)) {
        throw shell::ErroNegocio(r.texto);
    }
    // One snapshot for the whole month: the counters and invoicing going on meanwhile never show half.
    LeituraInstantanea leitura(conexao);
    db::Conexao::GuardaComandos guarda(conexao);
    dm.IgnorarSerieA = o.IgnorarSerieA;
    dm.PPreparaTabelas();
    const DadosFilial f = FDadosFilial(conexao, sessao);
    // A CNPJ kept with its punctuation would put letters into a digits-only field.
    dm.CNPJEmpresa = shell::FZeroEsquerda(shell::FSomenteNumeros(f.CGC), 14);
    dm.InscEmpresa = shell::FAlinhaEsquerda(f.InscEst, 14);
    dm.NomeEmpresa = shell::FAlinhaEsquerda(f.NomeEmpresa, 35);
    dm.RazaoSocial = shell::FAlinhaEsquerda(f.RazaoSocial, 35);
    dm.CidadeEmpresa = shell::FAlinhaEsquerda(f.Cidade, 30);
    dm.UFEmpresa = shell::FAlinhaEsquerda(f.Estado, 2);
    dm.EnderecoEmpresa = f.Endereco;
    dm.BairroEmpresa = f.Bairro;
    dm.CepEmpresa = f.Cep;
    dm.MostrarMensagens = o.MostrarMensagens;
    dm.DataInicial = o.DataInicial;
    dm.DataFinal = o.DataFinal;
    dm.VersaoLayout = FVersaoLayout(shell::textoParaData(o.DataFinal));
    std::vector<shell::Aviso> avisos;
    const QDate inicio = shell::textoParaData(o.DataInicial);
    const QDate fim = shell::textoParaData(o.DataFinal);
    const auto roda = [&](bool quando, const Coletor &coletor) {
        if (quando) {
            coletor(conexao, sessao, o, dm);
        }
    };
    if (o.GeraECF) {
        if (passo) {
            passo(QStringLiteral("Verificando Encerra"));
        }
        avisos = PVerificaEncerra(conexao, sessao, inicio, fim).avisos;
    }
    roda(o.GeraSaidas, c.NotasSaida);
    roda(o.GeraSaidas && o.MostrarMensagens, c.SequenciaNotas);
    roda(o.GeraECF, c.ECF);
    roda(o.GeraEntradas, c.NotasEntrada);
    roda(o.GeraInventario && !o.GeraSAPI && !o.GeraGAM, c.Inventario);
    roda(o.GeraSAPIInventario, c.InventarioSAPI);
    roda(o.GeraGAM, c.InventarioGAM);
    roda(o.GeraGNRE, c.GNRE);
    roda(o.Gera88SME, c.SemMovimentoEntradas);
    roda(o.Gera88SMS, c.SemMovimentoSaidas);
    roda(o.Gera88EAN, c.Tipo88EAN);
    roda(o.Gera88DV, c.Tipo88DV);
    return avisos;
}

QString FNumeroDoEndereco(const QString &endereco)
{
    const qsizetype virgula = endereco.indexOf(QLatin1Char(','));
    return virgula < 0 ? QString() : endereco.mid(virgula + 1);
}

QString FFormataNumeroEndereco(const QString &numero)
{
    bool inteiro = false;
    numero.trimmed().toInt(&inteiro);
    if (inteiro) {
        return shell::FZeroEsquerda(numero.trimmed(), 5);
    }
    return numero.leftJustified(5, QLatin1Char(' '), true);
}

} // namespace sintegra
