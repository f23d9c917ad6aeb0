#include "products/ECommerceParametros.h"

#include "shell/nucleo/ErroNegocio.h"

#include <algorithm>

namespace produtos {

void TConveniosParamECommerce::PLimpa()
{
    m_itens.clear();
    ProximaOperadora = 0;
    ProximaFormaPgto = 0;
}

QString TConveniosParamECommerce::FChave(int operadora, int formaPgto)
{
    return QStringLiteral("%1;%2").arg(operadora).arg(formaPgto);
}

void TConveniosParamECommerce::PAdiciona(int operadora, int formaPgto, const QString &convenio)
{
    const QString chave = FChave(operadora, formaPgto);
    auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const auto &i) { return i.first == chave; });
    if (it != m_itens.end())
        it->second = convenio;
    else
        m_itens.emplace_back(chave, convenio);
    if (operadora >= ProximaOperadora)
        ProximaOperadora = operadora + 1;
    if (formaPgto >= ProximaFormaPgto)
        ProximaFormaPgto = formaPgto + 1;
}

void TListaFormaParamECommerce::PAdiciona(int formaPgto, const QString &codOperDentroEstado,
                                          const QString &codOperForaEstado)
{
    m_formas.push_back({formaPgto, codOperDentroEstado, codOperForaEstado});
}

const TFormaParamECommerce *TListaFormaParamECommerce::FLocaliza(int formaPgto) const
{
    for (const TFormaParamECommerce &f : m_formas)
        if (f.FormaPgto == formaPgto)
            return &f;
    return nullptr;
}

void TServicosEntregaParamECommerce::PIniciaServicos()
{
    m_servicos = {{0, QString()}, {1, QStringLiteral("Sedex")}, {2, QStringLiteral("e-Sedex")}};
}

void TServicosEntregaParamECommerce::PAdiciona(int codigo, const QString &descricao)
{
    if (FServicoFixo(codigo))
        throw shell::ErroNegocio(
            QStringLiteral("O serviço de entrega de código %1 é fixo e não pode ser alterado.").arg(codigo));
    for (auto &[c, d] : m_servicos)
        if (c == codigo) {
            d = descricao;
            return;
        }
    m_servicos.emplace_back(codigo, descricao);
}

TParamECommerce TDadosParamECommerce::FCarregaParametros()
{
    TParamECommerce p;
    PCarregaParametros(p);
    return p;
}

void TDadosParamECommerce::PSeparaGrupos(const QString &texto, QStringList &lista)
{
    QString t = texto;
    t.replace(u',', u'\n');
    t.remove(u'"');
    t = t.trimmed();
    lista = t.isEmpty() ? QStringList() : t.split(u'\n');
}

void TDadosParamECommerce::PCarregaParametros(TParamECommerce &param)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT PRODPAIFILHO, UTILIZAECOM, FILIALSINCRONIZACAO, CODOPERDENTROESTADO, "
                       "CODOPERFORAESTADO, CAMINHORAVEPEDIDO, GRUPOPRODNSINCRONIZAR FROM PARAECOM"));
    if (r.vazio()) {
        param.ProdPaiFilho = false;
        param.UtilizaECom = false;
        param.FilialSincronizacao = QStringLiteral("00");
        param.CodOperDentroEstado.clear();
        param.CodOperForaEstado.clear();
        param.CaminhoRavePedido.clear();
        param.GruposNaoSincronizar.clear();
    } else {
        const db::Linha &l = r.primeira();
        param.ProdPaiFilho = l.texto(u"PRODPAIFILHO") == u"S";
        param.UtilizaECom = l.texto(u"UTILIZAECOM") == u"S";
        param.FilialSincronizacao = l.texto(u"FILIALSINCRONIZACAO");
        param.CodOperDentroEstado = l.texto(u"CODOPERDENTROESTADO");
        param.CodOperForaEstado = l.texto(u"CODOPERFORAESTADO");
        param.CaminhoRavePedido = l.texto(u"CAMINHORAVEPEDIDO");
        PSeparaGrupos(l.texto(u"GRUPOPRODNSINCRONIZAR"), param.GruposNaoSincronizar);
    }

    param.Convenios.PLimpa();
    for (const db::Linha &l :
         m_conexao.consultar(QStringLiteral("SELECT OPERADORA, FORMAPGTO, CONVENIO FROM PARAECOM_CONVENIO")))
        param.Convenios.PAdiciona(int(l.inteiro(u"OPERADORA")), int(l.inteiro(u"FORMAPGTO")),
                                  l.texto(u"CONVENIO").trimmed());

    param.Formas.PLimpa();
    for (const db::Linha &l :
         m_conexao.consultar(QStringLiteral("SELECT FORMAPGTO, CODOPERDENTROESTADO, CODOPERFORAESTADO FROM "
                                            "PARAECOM_TIPOOPERACAO ORDER BY FORMAPGTO")))
        param.Formas.PAdiciona(int(l.inteiro(u"FORMAPGTO")), l.texto(u"CODOPERDENTROESTADO"),
                               l.texto(u"CODOPERFORAESTADO"));

    param.ServicosEntrega.PIniciaServicos();
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral("SELECT CODIGO, DESCRICAO FROM PARAECOM_SERVICOENTREGA ORDER BY CODIGO")))
        param.ServicosEntrega.PAdiciona(int(l.inteiro(u"CODIGO")), l.texto(u"DESCRICAO"));
}

} // namespace produtos
